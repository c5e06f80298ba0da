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
    ads_->Advance(delta);
    MainThreadQueue::RunPending();
    scene_.Update(delta);
    backend_->Present(scene_);
    scene_.EndFrame();
    if (Application::quitRequested()) Quit();
}

void App::Pause(bool paused) {
    paused_ = paused;
    scene_.BroadcastPause(paused);
}

void App::Quit() {
    if (quit_) return;
    quit_ = true;
    scene_.BroadcastQuit();
}

} // namespace Engine
