/*
 * Connects the main screen to the rest of the game. While the screen is enabled it listens to the
 * coin, reward, box, board and level events, and the handlers redraw it or pay out. The settings
 * toggles flip a flag in GameData first and then, where there is an icon, redraw it from that
 * flag, so the icon follows the record. Screenshots run as a coroutine because the screen must
 * stay as it is for a while after the button is pressed.
 */
#include "board/BoardEvents.h"
#include "features/OfflineRewards.h"
#include "foundation/Audio.h"
#include "foundation/Device.h"
#include "foundation/Native.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "progression/BoxProduction.h"
#include "progression/Earnings.h"
#include "progression/Levels.h"
#include "shell/Toast.h"
#include "shell/UI.h"
#include "state/GameData.h"

namespace {
void Click() {
    Wenlo::Audio::Play(Wenlo::AudioList::Btn, Wenlo::AudioCategory::SoundEffect);
}
} // namespace

// SetCoin raises onCoinChange even though adding 0 leaves the amount alone. UpdateCoin hears it
// only if OnEnable has subscribed by then.
void UI::Start() {
    GameData& game = GameData::instance();
    game.SetCoin(game.coin() + 0); // draws every coin display once
    RefreshCoinPerSeconds();
    LoadAudioState();
    LoadNotificationState();
    Engine::Debug::Log(Wenlo::String::toCurrency(12500000, formatters));
}

// Each Add has its Remove in OnDisable. A handler added here alone would stay subscribed while the
// screen is disabled.
void UI::OnEnable() {
    GameData::onCoinChange.Add(this, &UI::UpdateCoin);
    OfflineRewards::onOfflineRewardShow.Add(this, &UI::OnRewardShow);
    OfflineRewards::onOfflineRewardClaim.Add(this, &UI::OnRewardClaim);
    BoxProduction::onCountdownChange.Add(this, &UI::ShowCountdown);
    BoxProduction::onRestart.Add(this, &UI::ShowProductionRestart);
    BoardEvents::onCatsChange.Add(this, &UI::RefreshCoinPerSeconds);
    Levels::onExperienceChange.Add(this, &UI::ShowExperience);
    Levels::onSpaceOpen.Add(this, &UI::ShowNewSpace);
    BoardEvents::onNewKind.Add(this, &UI::ShowNewCatUI);
    BoardSurroundings::SetCurrent(this);
}

void UI::OnDisable() {
    GameData::onCoinChange.Remove(this, &UI::UpdateCoin);
    OfflineRewards::onOfflineRewardShow.Remove(this, &UI::OnRewardShow);
    OfflineRewards::onOfflineRewardClaim.Remove(this, &UI::OnRewardClaim);
    BoxProduction::onCountdownChange.Remove(this, &UI::ShowCountdown);
    BoxProduction::onRestart.Remove(this, &UI::ShowProductionRestart);
    BoardEvents::onCatsChange.Remove(this, &UI::RefreshCoinPerSeconds);
    Levels::onExperienceChange.Remove(this, &UI::ShowExperience);
    Levels::onSpaceOpen.Remove(this, &UI::ShowNewSpace);
    BoardEvents::onNewKind.Remove(this, &UI::ShowNewCatUI);
    // Another screen may have registered itself before this one is disabled; clearing without the
    // test would wipe out that registration.
    if (BoardSurroundings::current() == this) BoardSurroundings::SetCurrent(nullptr);
}

void UI::LoadAudioState() {
    const GameData& game = GameData::instance();
    const auto& icons = GameConfig::instance()->settingData;
    soundRender->sprite = game.enableSound ? icons.enableSound : icons.disableSound;
    musicRender->sprite = game.enableMusic ? icons.enableMusic : icons.disableMusic;
    // Mute is the opposite of the saved flag. Either channel may be null, and then just the icon
    // shows the setting.
    if (auto* effects = Wenlo::Audio::soundEffect()) effects->SetMute(!game.enableSound);
    if (auto* music = Wenlo::Audio::backgroundMusic()) music->SetMute(!game.enableMusic);
}

void UI::LoadNotificationState() {
    const auto& icons = GameConfig::instance()->settingData;
    notificationRender->sprite = GameData::instance().enableNotification
                                     ? icons.enableNotification
                                     : icons.disableNotification;
}

void UI::ToggleMusic() {
    GameData& game = GameData::instance();
    game.enableMusic = !game.enableMusic;
    Click();
    LoadAudioState();
}

void UI::ToggleSound() {
    GameData& game = GameData::instance();
    game.enableSound = !game.enableSound;
    // The mute has to be set before the click plays; in the other order, switching sound off would
    // still click.
    LoadAudioState();
    Click(); // heard only when sound has just been switched on
}

void UI::ToggleNotification() {
    GameData& game = GameData::instance();
    game.enableNotification = !game.enableNotification;
    Click();
    LoadNotificationState();
}

// Unlike the other toggles this one plays no click and redraws nothing; it changes the flag alone.
void UI::ToggleAutoPlay() {
    GameData& game = GameData::instance();
    game.enableAutoPlay = !game.enableAutoPlay;
}

void UI::Setting(bool status) {
    settingUI->SetActive(status);
    Click();
}

void UI::NavClick() {
    isNavEnable = !isNavEnable;
    navAnimator->SetBool("Showing", isNavEnable);
    Click();
}

void UI::Rate() {
    Engine::Application::OpenURL(GameConfig::instance()->captureData.rateUrl);
}

void UI::BtnClickSound() {
    Click();
}

std::filesystem::path UI::path(std::string_view fileName) const {
    return Wenlo::Device::filePath(fileName);
}

void UI::CaptureSS(bool hideUI) {
    StartCoroutine(Capture(hideUI));
}

// The name depends on hideUI: true gives "screenshot.png", false gives "newcat.png", so the two
// kinds of picture never overwrite each other.
Engine::Coroutine UI::Capture(bool hideUI) {
    if (hideUI) rootUI->SetActive(false);
    std::filesystem::path file = path(hideUI ? "screenshot.png" : "newcat.png");
    std::error_code error;
    // A picture left by an earlier capture would otherwise pass for the new one. The error_code
    // overloads don't throw, and a failed removal does not stop the capture.
    if (std::filesystem::exists(file, error)) std::filesystem::remove(file, error);
    Click();
    Engine::Application::CaptureScreenshot(file, 2);
    // The pause lies between asking for the picture and sharing its file. The root UI, if hidden,
    // stays hidden until after the share call.
    co_await Engine::WaitForSeconds{1.0f};
    const auto& capture = GameConfig::instance()->captureData;
    Wenlo::Native::ShareImage(file.string(), capture.shareLink, capture.hashTag);
    rootUI->SetActive(true);
    // No share sheet here: the player learns where the picture is.
    if (Toast* toast = Toast::instance.get())
        toast->Show(Engine::Application::screenshotsAreDownloads()
                        ? "Downloaded " + file.filename().string()
                        : "Saved to " + file.string());
}

// Shows an amount without paying it: the coins come with OnRewardClaim, which is given the minutes
// again and not the amount shown here.
void UI::OnRewardShow(Engine::Text& text, double totalMinutes) {
    text.SetText(Wenlo::String::toCurrency(Earnings::ForTimeAway(totalMinutes), formatters));
}

void UI::OnRewardClaim(double totalMinutes) {
    Earnings::PayTimeAway(totalMinutes);
}
