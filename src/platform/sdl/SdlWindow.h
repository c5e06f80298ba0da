#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/WindowSettings.h"
#include "platform/sdl/SdlHandles.h"

namespace Engine::Sdl {

// SDL with its image and font libraries, the game's portrait window and its renderer.
// Everything is shut down again, in order, when it goes.
class SdlWindow {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Nothing, with a one-line reason, when there is no display or SDL cannot open one. A
    // remembered placement is kept to what the screens can show.
    static std::unique_ptr<SdlWindow> Open(std::string& error,
                                           const std::optional<WindowPlacement>& remembered = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // In window coordinates, as mouse events give them.
    glm::vec2 windowSize() const;
    // In pixels drawn (larger than the window size on high-DPI screens).
    glm::ivec2 outputSize() const;
    // In a page, follows the page's size; on a desktop the player sizes the window.
    void FitToPage();
    // Frames per second of the window's display (60 when it does not say).
    int refreshRate() const;
    // Where the window is now, with the size and position it last had out of full screen.
    WindowPlacement placement();

  private:
    SdlWindow() = default;
    bool Start(std::string& error, const std::optional<WindowPlacement>& remembered);
    void SetIcon();

    bool sdl_ = false;
    bool ttf_ = false;
    bool image_ = false;
    WindowPtr window_;
    RendererPtr renderer_;
    WindowPlacement windowed_;
};

} // namespace Engine::Sdl
