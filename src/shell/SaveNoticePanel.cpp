#include "shell/SaveNoticePanel.h"

#include "foundation/SaveNotices.h"

void SaveNoticePanel::Update() {
    if (!Wenlo::SaveNotices::pending() || !panel || !message) return;
    // Notices told while it is open join the ones shown.
    std::string text = panel->activeSelf() ? message->text() : "";
    for (const std::string& notice : Wenlo::SaveNotices::Take())
        text += (text.empty() ? "" : "\n\n") + notice;
    message->SetText(text);
    panel->SetActive(true);
}

void SaveNoticePanel::Close() {
    if (panel) panel->SetActive(false);
}
