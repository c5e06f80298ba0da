#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <SDL2/SDL_image.h>

#include "platform/Resources.h"
#include "platform/WindowHost.h"

namespace Engine::Sdl {
namespace {

std::string EnvOrNothing(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The display that shows the point, else the first one.
int DisplayAt(SDL_Point point) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&point, &bounds)) return i;
    }
    return 0;
}

// The default portrait size made smaller (keeping its shape) on displays too small for it,
// with room for the title bar and the desktop's panels. A remembered place and size come back
// as they were; only a window that no longer fits the display shrinks to fit, and one off
// every display is centred instead.
SDL_Rect WindowRect(const std::optional<WindowPlacement>& remembered) {
    // In a page the canvas fills it; the game lays its screen out inside as on the desktop.
    if (std::optional<glm::ivec2> page = FilledPageSize()) return {0, 0, page->x, page->y};
    SDL_Rect rect{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                  static_cast<int>(SDL_WINDOWPOS_CENTERED), SdlWindow::kDefaultWidth,
                  SdlWindow::kDefaultHeight};
    int display = 0;
    float heightRoom = 0.9f, widthRoom = 0.95f;
    if (remembered) {
        rect = {remembered->x, remembered->y, remembered->width, remembered->height};
        heightRoom = widthRoom = 1.0f;
        SDL_Point centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
        display = DisplayAt(centre);
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0 || !SDL_PointInRect(&centre, &bounds))
            rect.x = rect.y = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        float fit =
            std::min({1.0f, static_cast<float>(usable.h) * heightRoom / static_cast<float>(rect.h),
                      static_cast<float>(usable.w) * widthRoom / static_cast<float>(rect.w)});
        rect.w = std::max(90, static_cast<int>(static_cast<float>(rect.w) * fit));
        rect.h = std::max(160, static_cast<int>(static_cast<float>(rect.h) * fit));
    }
    return rect;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(std::string& error,
                                           const std::optional<WindowPlacement>& remembered) {
    if (!DisplayAvailable()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (!window->Start(error, remembered)) return nullptr;
    return window;
}

bool SdlWindow::Start(std::string& error, const std::optional<WindowPlacement>& remembered) {
    // Touches come as finger events only, not also as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The game's own handlers take the quit signals, so that the exit status tells which.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's class is the desktop entry's name, so the desktop shows that entry's icon
    // and name for it (X11's WM_CLASS, Wayland's app id); the player's own setting wins.
    setenv("SDL_VIDEO_X11_WMCLASS", PURRMERGE_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", PURRMERGE_APP_ID, 0);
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

    SDL_Rect rect = WindowRect(remembered);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (remembered && remembered->fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow("Purrmerge", rect.x, rect.y, rect.w, rect.h, flags));
    if (!window_) return fail("SDL cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), 90, 160);
    windowed_ = {rect.x, rect.y, rect.w, rect.h, false};
    placement();
    SetIcon();

    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                           SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_)
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) return fail("SDL cannot draw into the window");
    return true;
}

void SdlWindow::SetIcon() {
    std::filesystem::path art =
        Resources::PicturePath("cats/cat_03"); // the installed and the page's icon
    SDL_RWops* stream = art.empty() ? nullptr : SDL_RWFromFile(art.c_str(), "rb");
    if (!stream) return;
    SurfacePtr icon(art.extension() == ".svg" ? IMG_LoadSizedSVG_RW(stream, 128, 128)
                                              : IMG_Load_RW(stream, 0));
    SDL_RWclose(stream);
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

WindowPlacement SdlWindow::placement() {
    Uint32 flags = SDL_GetWindowFlags(window_.get());
    bool full = (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    if (!full && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) == 0) {
        SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_.get(), &windowed_.width, &windowed_.height);
        // The position read back is the inside's, the one given at opening the frame's: the
        // title bar's height would otherwise be added at every start.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window_.get(), &top, &left, nullptr, nullptr) == 0) {
            windowed_.x -= left;
            windowed_.y -= top;
        }
    }
    WindowPlacement now = windowed_;
    now.fullScreen = full;
    return now;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    window_.reset();
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    // Not SDL_Quit: that would also shut the audio subsystem down, which SdlAudio leaves up.
    if (sdl_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
    std::optional<glm::ivec2> page = FilledPageSize();
    if (!page) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    if (page->x > 0 && page->y > 0 && (page->x != width || page->y != height))
        SDL_SetWindowSize(window_.get(), page->x, page->y);
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

} // namespace Engine::Sdl
