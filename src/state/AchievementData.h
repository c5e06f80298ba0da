#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/File.h"
#include "platform/Event.h"

// Achievement levels (saved) and the progress counters of this run (not saved).
class AchievementData : public Wenlo::Serializable<AchievementData> {
  public:
    static constexpr std::string_view typeName = "ArchivementData";

    int32_t buyCatLevel = 0;
    int32_t fuseCatLevel = 0;
    int32_t openBoxLevel = 0;
    int32_t reachCatLevel = 0;
    int32_t reachLevelLevel = 0;
    int32_t tapBoxLevel = 0;

    // Raised after every write of the matching counter; the achievement list redraws its row.
    static inline Engine::Event<void()> onBuyCatProgress;
    static inline Engine::Event<void()> onFuseCatProgress;
    static inline Engine::Event<void()> onOpenBoxProgress;
    static inline Engine::Event<void()> onTapBoxProgress;

    int32_t buyCatProgress() const { return _buyCatProgress; }
    void SetBuyCatProgress(int32_t value);
    int32_t fuseCatProgress() const { return _fuseCatProgress; }
    void SetFuseCatProgress(int32_t value);
    int32_t openBoxProgress() const { return _openBoxProgress; }
    void SetOpenBoxProgress(int32_t value);
    int32_t tapBoxProgress() const { return _tapBoxProgress; }
    void SetTapBoxProgress(int32_t value);

    // A level below 0 (a damaged or edited save) reads as 0; each change is one line.
    void FitToConfiguration(std::vector<std::string>& changes);

  private:
    int32_t _buyCatProgress = 0;
    int32_t _fuseCatProgress = 0;
    int32_t _openBoxProgress = 0;
    int32_t _tapBoxProgress = 0;
};

void to_json(nlohmann::ordered_json& json, const AchievementData& data);
void from_json(const nlohmann::ordered_json& json, AchievementData& data);
