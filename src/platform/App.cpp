#include "platform/App.h"

#include "platform/Application.h"
#include "platform/AudioSource.h"
#include "platform/LocalNotifications.h"
#include "platform/MainThreadQueue.h"

namespace Engine {

App::App(std::unique_ptr<Backend> backend, std::unique_ptr<AdService> ads)
    : backend_(std::move(backend)), ads_(std::move(ads)) {
    Application::SetBackend(backend_.get());
    Application::ResetQuitRequest();
    AudioDevice::SetCurrent(&backend_->audio());
    NotificationScheduler::SetCurrent(&backend_->notifications());
    AdService::SetCurrent(ads_.get());
}

App::~App() {
    NotificationScheduler::SetCurrent(nullptr);
    AudioDevice::SetCurrent(nullptr);
    Application::SetBackend(nullptr);
}

void App::Start(const std::function<void()>& build) {
    Scene::Construction construction(scene_);
    build();
}

void App::Frame() {
    float delta = backend_->BeginFrame(*this);
    if (quit_) return;
    if (hidden()) {
        // Nothing runs while nothing is seen; keys pressed meanwhile are forgotten.
        scene_.keyboard().EndFrame();
    } else {
        ads_->Advance(delta);
        SetBackground(BackgroundReason::FullScreenAd, ads_->fullWindowShowing());
        if (paused()) {
            AdFrame();
        } else {
            // After the resume callbacks: a reward earned under the ad reaches a running game.
            MainThreadQueue::RunPending();
            scene_.Update(delta);
            backend_->Present(scene_);
            scene_.EndFrame();
        }
    }
    if (Application::quitRequested()) Quit();
}

// The game stands still at the frame it stopped at; what was handed over from other threads
// waits for it too.
void App::AdFrame() {
    scene_.UpdateInBackground();
    if (scene_.keyboard().GetKeyDown(KeyCode::Escape)) ads_->PressClose();
    backend_->Present(scene_);
    scene_.EndFrameInBackground();
}

void App::SetBackground(BackgroundReason reason, bool on) {
    if (background_.Set(reason, on)) scene_.BroadcastPause(background_.active());
}

void App::PressKey(KeyCode key) {
    if (key == KeyCode::FullScreen)
        backend_->ToggleFullScreen();
    else
        scene_.keyboard().Press(key);
}

void App::Quit() {
    if (quit_) return;
    quit_ = true;
    scene_.BroadcastQuit();
}

} // namespace Engine
