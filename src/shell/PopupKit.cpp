/*
 * Builds the parts pop-ups share: a stretched overlay that holds the titled panel, and a corner
 * close button. The button carries ClosesPanel, the mark CloseControlOf looks for first, so
 * PanelStack can press it without knowing its name.
 */
#include "shell/PopupKit.h"

#include <utility>

#include "shell/PanelStack.h"
#include "shell/ScreenKit.h"

using namespace ScreenKit;

Engine::Transform& Popup(Engine::Transform& root, const char* name, const char* title,
                         glm::vec2 size) {
    Engine::GameObject& overlay = Node(root, name, Stretch());
    Engine::Image& shade = overlay.AddComponent<Engine::Image>();
    shade.color = dim; // catches presses so the board behind stays untouched
    Engine::Transform& panel =
        Picture(overlay.transform(), "Panel", "ui/panel", At({0.5f, 0.5f}, {0, 0}, size))
            .transform();
    // Leaves room for a close control in the corner.
    BestFit(Label(panel, "Title", title, At({0.5f, 1}, {0, -80}, {size.x - 280, 90}), 60, ink,
                  Engine::TextAlign::Center, true),
            36);
    overlay.SetActive(false);
    return panel;
}

// Nothing here hides the panel: onClick has to do that itself, by switching off the overlay that
// is the panel's parent.
Engine::Button& CloseButton(Engine::Transform& panel, const char* name,
                            std::function<void()> onClick) {
    Engine::Button& close =
        Control(panel, name, "ui/circle", At({1, 1}, {-40, -40}, {124, 124}), std::move(onClick));
    Icon(close, "ui/icon_close");
    close.gameObject().AddComponent<ClosesPanel>();
    return close;
}
