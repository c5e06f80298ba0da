#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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

// The main screen: box production and taps, coins, income, experience and levels, the
// settings switches, the navigation menu, screenshots and the rating link.
class UI : public Wenlo::Singleton<UI> {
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

    float catProduceProgress() const { return _catProduceProgress; }
    void SetCatProduceProgress(float value);

    void ProduceCat();
    void Tap();
    void StopProduceCat(bool isFullCat);
    void CreateCat();
    void ShowNewCatUI();
    void HideNewCatUI();

    void UpdateCoin();
    void RefreshCoinPerSeconds();
    void RefreshExperience();
    void ShowNewSpace();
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

    double GetReward(double totalMinutes) const;
    void OnRewardShow(Engine::Text& text, double totalMinutes);
    void OnRewardClaim(double totalMinutes);

    void Start() override;
    void Update() override { ProduceCat(); }
    void OnEnable() override;
    void OnDisable() override;

  private:
    void LoadAudioState();
    void LoadNotificationState();
    std::filesystem::path path(std::string_view fileName) const;
    Engine::Coroutine Capture(bool hideUI);

    float _catProduceProgress = 0;
    // The whole coins last shown and on how many displayers: the text depends on nothing else.
    double shownCoins_ = std::numeric_limits<double>::quiet_NaN();
    size_t shownCoinDisplayers_ = 0;
};
