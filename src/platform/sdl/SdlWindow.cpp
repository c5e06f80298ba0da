#include "platform/sdl/SdlWindow.h"

#include <cstdlib>
#include <string_view>

#include <SDL2/SDL_image.h>

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

namespace Engine::Sdl {
namespace {

std::string EnvOrNothing(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true; // the page's canvas
#else
    return !EnvOrNothing("DISPLAY").empty() || !EnvOrNothing("WAYLAND_DISPLAY").empty();
#endif
}

// The default portrait size, made smaller on displays too short for it.
SDL_Point WindowSize() {
#ifdef __EMSCRIPTEN__
    // The canvas fills the page; the game letterboxes itself inside as on the desktop.
    glm::vec2 page = Web::PageSize();
    return {static_cast<int>(page.x), static_cast<int>(page.y)};
#else
    SDL_Point size{SdlWindow::kDefaultWidth, SdlWindow::kDefaultHeight};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h * 9 / 10 < size.y) {
        size.y = usable.h * 9 / 10;
        size.x = size.y * 9 / 16;
    }
    return size;
#endif
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(std::string& error) {
    if (!HasDisplay()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (!window->Start(error)) return nullptr;
    return window;
}

bool SdlWindow::Start(std::string& error) {
    // Touches come as finger events only, not also as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto fail = [&](const char* what) {
        error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL cannot start its video");
    sdl_ = true;
    // When the display cannot be reached SDL falls back to drivers that show nothing.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        error = "the display cannot be reached (DISPLAY=" + EnvOrNothing("DISPLAY") +
                ", WAYLAND_DISPLAY=" + EnvOrNothing("WAYLAND_DISPLAY") + ")";
        return false;
    }
    if (TTF_Init() != 0) return fail("SDL_ttf cannot start");
    ttf_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return fail("SDL_image cannot read PNG");
    image_ = true;

    SDL_Point size = WindowSize();
    window_.reset(SDL_CreateWindow("Purrmerge", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) return fail("SDL cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), 90, 160);

    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                           SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_)
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) return fail("SDL cannot draw into the window");
    return true;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    window_.reset();
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

glm::vec2 SdlWindow::windowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

glm::ivec2 SdlWindow::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void SdlWindow::FitToPage() {
#ifdef __EMSCRIPTEN__
    SDL_Point size = WindowSize();
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    if (size.x > 0 && size.y > 0 && (size.x != width || size.y != height))
        SDL_SetWindowSize(window_.get(), size.x, size.y);
#endif
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

} // namespace Engine::Sdl
