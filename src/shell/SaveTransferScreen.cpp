/*
 * Builds the three transfer buttons on the settings panel and the hidden replace and restore
 * pop-ups. BuildSaveTransfer creates the SaveTransfer component first, and the two panel builders
 * then give it references to the objects it later shows, hides and fills with text. The button
 * handlers don't hold that component: they look it up through its singleton instance at each
 * press.
 */
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "shell/PanelStack.h"
#include "shell/PopupKit.h"
#include "shell/SaveTransfer.h"
#include "shell/ScreenKit.h"

using namespace ScreenKit;

namespace {

// The handlers use the result without a test, so the component has to live as long as the buttons
// built here.
SaveTransfer* transfer() {
    return SaveTransfer::instance.get();
}

void BuildReplacePanel(Engine::Transform& root, SaveTransfer& owner) {
    Engine::Transform& panel = Popup(root, "ReplaceGamePanel", "Replace your game?", {860, 980});
    // The parent is the overlay, so showing and hiding it takes the dimming shade along with the
    // panel.
    owner.replacePanel = Engine::Ref(&panel.parent()->gameObject());
    CloseButton(panel, "CloseReplaceButton", [] { transfer()->CancelReplace(); });
    owner.replaceTitle = Engine::Ref(&BestFit(
        Label(panel, "ReplaceQuestion", "", At({0.5f, 1}, {0, -190}, {760, 80}), 46, ink), 30));
    // Each entry ties a heading to the SaveTransfer text that Offer fills. The game's text stands
    // 90 below its heading: 180 gives 90, and -60 gives -150.
    const struct {
        const char* name;
        const char* heading;
        float y;
        Engine::Ref<Engine::Text>* text;
    } games[] = {{"Incoming", "The game it holds", 180, &owner.incomingText},
                 {"Current", "Your game now, kept as a backup", -60, &owner.currentText}};
    for (const auto& game : games) {
        BestFit(Label(panel, std::string(game.name) + "Heading", game.heading,
                      At({0.5f, 0.5f}, {0, game.y}, {760, 70}), 40, ink, Engine::TextAlign::Center,
                      true),
                28);
        *game.text =
            Engine::Ref(&BestFit(Label(panel, std::string(game.name) + "Game", "",
                                       At({0.5f, 0.5f}, {0, game.y - 90}, {760, 100}), 38, ink),
                                 24));
    }
    Caption(Control(panel, "ReplaceGameButton", "ui/button_green",
                    At({0.5f, 0}, {-190, 110}, {320, 124}), [] { transfer()->Replace(); }),
            "Replace", 44);
    Engine::Button& cancel =
        Control(panel, "CancelReplaceButton", "ui/button", At({0.5f, 0}, {190, 110}, {320, 124}),
                [] { transfer()->CancelReplace(); });
    // Marked like the corner button, and both run CancelReplace, so Esc cancels whichever of them
    // the search finds first.
    cancel.gameObject().AddComponent<ClosesPanel>();
    Caption(cancel, "Cancel", 44);
}

void BuildRestorePanel(Engine::Transform& root, SaveTransfer& owner) {
    // The 1820 is only a starting height, as the Reshape below sets it anew.
    Engine::Transform& panel = Popup(root, "RestorePanel", "Restore a backup", {900, 1820});
    // As tall as the screen lets it: each row has room for a long summary in three readable
    // lines.
    panel.rectTransform()->Reshape({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {900, -100});
    owner.restorePanel = Engine::Ref(&panel.parent()->gameObject());
    CloseButton(panel, "CloseRestoreButton", [] { transfer()->CloseRestore(); });
    // OpenRestore shows this only when the list of backups is empty.
    owner.restoreEmpty = Engine::Ref(
        &BestFit(Label(panel, "NoBackupsText",
                       "No backups yet: the game keeps one for every hour it is played.",
                       At({0.5f, 0.5f}, {0, 0}, {760, 200}), 40, ink),
                 26));
    for (size_t row = 0; row < SaveTransfer::kRows; ++row) {
        // Counted down from the panel's top: row 0 is at -230 and row 1 at -382. A pitch of 152
        // for buttons 144 high leaves a gap of 8.
        const float y = -230 - 152.0f * static_cast<float>(row);
        // The rows all share one name, so a control path tells them apart by index, as in
        // Backup[2]. The handler captures row by value because the loop variable is gone by the
        // time of a press.
        Engine::Button& button =
            Control(panel, "Backup", "ui/button_blue", At({0.5f, 1}, {0, y}, {800, 144}),
                    [row] { transfer()->ChooseBackup(row); });
        owner.rows[row] = Engine::Ref(&button.gameObject());
        owner.rowTexts[row] = Engine::Ref(&BestFit(Caption(button, "", 34), 20));
    }
}

} // namespace

void BuildSaveTransfer(Engine::Transform& root, Engine::Transform& settings) {
    SaveTransfer& owner = Engine::GameObject::Create("SaveTransfer").AddComponent<SaveTransfer>();
    const struct {
        const char* name;
        const char* caption;
        float x;
        void (SaveTransfer::*click)();
    } controls[] = {{"ExportButton", "Export", -270, &SaveTransfer::Export},
                    {"ImportButton", "Import", 0, &SaveTransfer::ImportFromClipboard},
                    {"RestoreButton", "Restore", 270, &SaveTransfer::OpenRestore}};
    // Each handler copies its member function pointer, since the table ends with this function
    // while the buttons stay.
    for (const auto& control : controls)
        Caption(Control(settings, control.name, "ui/button_blue",
                        At({0.5f, 0.5f}, {control.x, -210}, {250, 124}),
                        [click = control.click] { (transfer()->*click)(); }),
                control.caption, 40);
    BuildRestorePanel(root, owner);
    BuildReplacePanel(root, owner);
}
