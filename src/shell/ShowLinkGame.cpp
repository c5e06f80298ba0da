/*
 * Hands the stored link to the platform, unless it is empty.
 */
#include "shell/ShowLinkGame.h"

#include "platform/Application.h"

void ShowLinkGame::OpenLink() {
    if (!linkGame.empty()) Engine::Application::OpenURL(linkGame);
}
