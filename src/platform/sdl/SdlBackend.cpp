#include "platform/sdl/SdlBackend.h"

#include "platform/App.h"
#include "platform/DesktopNotifications.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/WindowHost.h"
#include "platform/WindowSettings.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/ScreenCapture.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace Engine {
namespace {

// Asleep in the background, the loop wakes at an event or after this long, to show the
// reminders that fell due.
constexpr Uint32 kAwayWakeMs = 1000;
// Pacing leaves vsync, when it works, a little room to set the beat itself.
constexpr float kPaceSlack = 0.9f;

// SDL has one set of subsystems per process, so one backend at a time.
bool backendOpen = false;

} // namespace

struct SdlBackend::Impl {
    // Declared first, so that it shuts SDL down after everything else has gone.
    std::unique_ptr<Sdl::SdlWindow> window;
    Sdl::SdlRenderer renderer;
    Sdl::SdlAudio sound;
    Sdl::SdlInput input;
    Sdl::ScreenCapture capture;
    Sdl::FrameClock clock;
    DesktopNotifications reminders;
    int refreshRate;

    explicit Impl(std::unique_ptr<Sdl::SdlWindow> opened)
        : window(std::move(opened)), renderer(window->renderer()),
          refreshRate(window->refreshRate()) {}

    // The play area follows the window's (or page's) shape; a minimised window, which has no
    // area, keeps the layout it had.
    void FollowSurface() const {
        glm::ivec2 output = window->outputSize();
        if (output.x > 0 && output.y > 0) Screen::SetSurface(output.x, output.y);
    }

    ScreenMapping Mapping() const {
        return {window->windowSize(),
                glm::vec2(window->outputSize()),
                {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    }
};

std::unique_ptr<SdlBackend> SdlBackend::Create(std::string& error,
                                               const std::filesystem::path& settingsFile) {
    if (backendOpen) {
        error = "an SDL window is open already";
        return nullptr;
    }
    std::optional<WindowPlacement> remembered;
    if (!settingsFile.empty()) {
        std::string problem;
        remembered = WindowSettings::Read(settingsFile, problem);
        if (!problem.empty())
            Debug::LogWarning("The window settings in " + settingsFile.string() +
                              " cannot be read (" + problem +
                              "); the window opens at its default size");
    }
    std::unique_ptr<Sdl::SdlWindow> window = Sdl::SdlWindow::Open(error, remembered);
    if (!window) return nullptr;
    backendOpen = true;
    auto backend =
        std::unique_ptr<SdlBackend>(new SdlBackend(std::make_unique<Impl>(std::move(window))));
    backend->settingsFile_ = settingsFile;
    backend->impl_->FollowSurface();
    return backend;
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlBackend::~SdlBackend() {
    std::string problem;
    if (!settingsFile_.empty() &&
        !WindowSettings::Write(settingsFile_, impl_->window->placement(), problem))
        Debug::LogWarning("The window settings cannot be written to " + settingsFile_.string() +
                          ": " + problem);
    impl_.reset();
    backendOpen = false;
}

float SdlBackend::BeginFrame(App& app) {
    // A page's animation frames set the beat and stop while it is hidden. Elsewhere frames are
    // paced to the display's rate even when vsync is missing or does not block, so that the
    // loop never spins; hidden, the loop waits for events instead (below).
    const bool paced = PlatformPacesFrames();
    impl_->window->FitToPage();
    if (!paced && fixedStep_ <= 0 && !app.hidden())
        impl_->clock.WaitSinceLastTick(1.0f /
                                       (static_cast<float>(impl_->refreshRate) / kPaceSlack));
    impl_->FollowSurface();
    ScreenMapping mapping = impl_->Mapping();
    SDL_Event event;
    // A fixed step is a test's beat: it waits for nothing.
    if (!paced && app.hidden() && fixedStep_ <= 0 && SDL_WaitEventTimeout(&event, kAwayWakeMs))
        impl_->input.Handle(event, app, mapping);
    while (SDL_PollEvent(&event))
        impl_->input.Handle(event, app, mapping);
    impl_->input.EndEvents(app);
    impl_->sound.SetAway(app.hidden());
    impl_->FollowSurface();
    impl_->window->placement(); // notes the size out of full screen, to remember it
    if (app.hidden()) impl_->reminders.ShowDue();
    float measured = impl_->clock.Tick();
    return fixedStep_ > 0 ? fixedStep_ : measured;
}

void SdlBackend::Present(Scene& scene) {
    if (!impl_->capture.pending() && ++undrawn_ < drawEvery_) return;
    undrawn_ = 0;
    SDL_Renderer* renderer = impl_->window->renderer();
    glm::ivec2 output = impl_->window->outputSize();
    if (impl_->capture.pending())
        impl_->capture.Take(renderer, output,
                            [&](glm::ivec2 size) { impl_->renderer.Draw(scene, size); });
    impl_->renderer.Draw(scene, output);
    SDL_RenderPresent(renderer);
    impl_->renderer.EndFrame();
}

void SdlBackend::CaptureScreenshot(const std::filesystem::path& path, int factor) {
    impl_->capture.Request(path, factor);
}

void SdlBackend::OpenURL(std::string_view url) {
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        Debug::LogError("Cannot open " + std::string(url) + ": " + SDL_GetError());
}

void SdlBackend::SetClipboardText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Debug::LogWarning(std::string("The clipboard cannot be written: ") + SDL_GetError());
}

std::string SdlBackend::ClipboardText() {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string copy = text;
    SDL_free(text);
    return copy;
}

NotificationScheduler& SdlBackend::notifications() {
    return impl_->reminders.scheduler();
}

void SdlBackend::PlayOneShot(AudioSource& source, std::string_view clip) {
    impl_->sound.PlayOneShot(source, clip);
}

void SdlBackend::Play(AudioSource& source) {
    impl_->sound.Play(source);
}

void SdlBackend::Stop(AudioSource& source) {
    impl_->sound.Stop(source);
}

void SdlBackend::MuteChanged(AudioSource& source) {
    impl_->sound.MuteChanged(source);
}

void SdlBackend::ToggleFullScreen() {
    Sdl::SdlInput::ToggleFullScreen(window());
}

SDL_Window* SdlBackend::window() const {
    return impl_->window->window();
}

glm::vec2 SdlBackend::ReferenceToWindow(glm::vec2 reference) const {
    return impl_->Mapping().ReferenceToWindow(reference);
}

SdlBackend::Counters SdlBackend::counters() const {
    return {impl_->renderer.textures().rasterCount(), impl_->renderer.texts().renderCount()};
}

} // namespace Engine
