#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardSurroundings.h"
#include "config/CoinFormat.h"
#include "foundation/CurrencyFormatter.h"
#include "foundation/Singleton.h"
#include "platform/Animator.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// The main screen: it draws box production, coins, income, experience and levels as their
// rules (progression/) tell it, and holds the settings switches, the navigation menu,
// screenshots and the rating link.
class UI : public Wenlo::Singleton<UI>, public BoardSurroundings {
  public:
    static inline const std::vector<Wenlo::CurrencyFormatter>& formatters = coinFormatters;

    // Production.
    Engine::Ref<Engine::Text> progressDisplayer;
    Engine::Ref<Engine::Image> progressFiller;
    Engine::Ref<Engine::Image> progressFullDisplayer; // enabled: production stopped, board full
    Engine::Ref<Engine::GameObject> newCatUI;
    Engine::Ref<Engine::Image> newCatType;
    Engine::Ref<Engine::Text> newCatDisplayer;
    // Coins, experience and levels.
    std::vector<Engine::Ref<Engine::Text>> coinDisplayers;
    Engine::Ref<Engine::Text> produceCoinDisplayer;
    Engine::Ref<Engine::Text> levelDisplayer;
    Engine::Ref<Engine::Text> experienceDisplayer;
    Engine::Ref<Engine::Image> experienceFiller;
    Engine::Ref<Engine::RectTransform> expCollectorPoint;
    Engine::Ref<Engine::GameObject> newSpaceUI;
    Engine::Ref<Engine::Image> newSpaceType;
    // Shell.
    Engine::Ref<Engine::Image> soundRender;
    Engine::Ref<Engine::Image> musicRender;
    Engine::Ref<Engine::Image> notificationRender;
    Engine::Ref<Engine::GameObject> settingUI;
    Engine::Ref<Engine::GameObject> rootUI;
    Engine::Ref<Engine::Animator> navAnimator;
    bool isNavEnable = false;

    // The tap control: its press effect, and the tap itself for production.
    void Tap();
    void ShowNewCatUI();
    void HideNewCatUI();

    void UpdateCoin();
    void RefreshCoinPerSeconds();
    void ShowNewSpace(int32_t space);
    void CloseNewSpace();

    void Setting(bool status);
    void ToggleMusic();
    void ToggleSound();
    void ToggleNotification();
    void ToggleAutoPlay();
    void NavClick();
    void CaptureSS(bool hideUI);
    void Rate();
    void BtnClickSound();

    void OnRewardShow(Engine::Text& text, double totalMinutes);
    void OnRewardClaim(double totalMinutes);

    // The board's questions (BoardSurroundings).
    bool AutoPlaying() const override;
    bool DoubleSpeedRuns() const override;
    bool PanelOpen() const override;
    glm::vec3 ExperienceTarget() const override;
    Engine::Component& FlightRunner() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LoadAudioState();
    void LoadNotificationState();
    std::filesystem::path path(std::string_view fileName) const;
    Engine::Coroutine Capture(bool hideUI);
    void ShowCountdown(float countdown);
    void ShowProductionRestart(bool boardFull);
    void ShowExperience();
    // The whole coins last shown and on how many displayers: the text depends on nothing else.
    double shownCoins_ = std::numeric_limits<double>::quiet_NaN();
    size_t shownCoinDisplayers_ = 0;
    // The earnings a second last shown, and where.
    double shownCoinPerSeconds_ = std::numeric_limits<double>::quiet_NaN();
    const Engine::Text* shownCoinPerSecondsOn_ = nullptr;
};
