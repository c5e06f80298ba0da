/*
 * Holds the configuration as nested plain structs, one member per group, whose numbers start at
 * zero until from_json fills them. Groups refer to one another by list position: a map object
 * picks its pictures from the render data and its corner pieces from the decoration data, and a
 * cat's id is its place in the cat list. Reordering one of those lists therefore changes what the
 * other data, including the saved cats, points to.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "foundation/ScriptableSingleton.h"
#include "platform/AnimationCurve.h"
#include "platform/Color.h"

// All tuning values, texts and art references of the game; read-only at run time.
// Pictures are art names ("cats/cat_00"), templates are names of registered scene templates.
class GameConfig : public Wenlo::ScriptableSingleton<GameConfig> {
  public:
    static constexpr std::string_view typeName = "GameConfig";

    struct BG {
        float fadeSpeed = 0;
        float repeatFrequency = 0;
        std::vector<std::string> bgs;
    };

    struct CaptureData {
        std::string rateUrl;
        std::string shareLink;
        std::string hashTag;
    };

    struct OfflineReward {
        int32_t claimRate = 0;
    };

    struct DoubleSpeedData {
        int32_t totalMinutes = 0;
    };

    struct DecorationData {
        std::vector<std::string> decorations;
    };

    // Space::Load uses the value as an index into DecorationData::decorations, so these numbers
    // and the order of that list have to change together.
    enum class Decoration : int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    struct SettingData {
        std::string enableMusic;
        std::string disableMusic;
        std::string enableSound;
        std::string disableSound;
        std::string enableNotification;
        std::string disableNotification;
    };

    struct CatCollection {
        int32_t itemPerPage = 0;
    };

    struct AutoData {
        float mergeUpdateRate = 0;
        float mergeSpeed = 0;
        float unboxUpdateRate = 0;
        float workUpdateRate = 0;
        float closePopupUpdateRate = 0;
    };

    struct Level {
        int32_t experienceRequire = 0;
    };

    struct LevelData {
        std::vector<Level> levels;
    };

    struct MapObject {
        // Picks the pair of pictures in renderData.spaceRenders. It is not the number that ties a
        // saved cat to its space; that is the mapId given to Space::LoadCat.
        int32_t spaceId = 0;
        // Becomes the space's local position. Its y, rounded with ties to even, is also the
        // sorting order: 2.5 gives 2 and 3.5 gives 4.
        glm::vec2 position{0, 0};
        std::vector<Decoration> decorations;

        // The space's usual picture.
        const std::string& Render() const;
    };

    struct MapData {
        std::vector<MapObject> mapObjects;
    };

    struct Cat {
        std::string render;
        int32_t experience = 0;
        // The amount for one whole production cycle, not for one second. As a double it can pass
        // the 32-bit integer limit of about 2.1 billion.
        double coin = 0;
        double cost = 0;
        std::string name;
        int32_t catRequire = 0;

        // The shop price of kind `index`: the base price plus a share of it per purchase.
        double GetCost(int32_t index) const;
        // The shop price once `bought` of the kind were bought.
        double PriceAfter(int32_t bought) const;
        // Counts one more purchase of kind `index`.
        void IncreaseCost(int32_t index) const;
    };

    struct CatData {
        float swapSpeed = 0;
        float minDist = 0;
        float maxDist = 0;
        // A cat's catId is its index in this list, and Space uses it to look up the coins to pay.
        std::vector<Cat> cats;
    };

    struct ValueConfig {
        int32_t adsShowAt = 0;
        bool enableGizmos = false;
        int32_t rateCatChance = 0;
        float catOffset = 0;
        float swapRadius = 0;
        // A space pays once its timer reaches this value, then starts again from 0, dropping any
        // excess. Double speed advances the timer twice as fast, so a value of 5 is reached in
        // 2.5.
        float coinProduceTime = 0;
        float catProduceTime = 0;
        float progressCatPerClick = 0;
        float experienceMaxLevelFill = 0;
        float mapScaleSpeed = 0;
        float mapMoveSpeed = 0;
        float spaceDropOffset = 0;
        float shopCostFactor = 0;
        // Staggers the payouts of the spaces. Space::LoadState subtracts this times the space's
        // number from its timer: with 0.2, a fresh space 3 starts at -0.6 and pays that much later
        // than space 0. A space without an unboxed cat keeps its negative timer, because just
        // positive ones are reset.
        float coinProducerDelay = 0;
        float coinMovingDuration = 0;
        float coinFadeQueue = 0;
        float coinFadeSpeed = 0;
        float catEvolveScaleDuration = 0;
        Engine::AnimationCurve catEvolveEase;
        Engine::Color matchColor{0, 0, 0, 0};
    };

    struct StringConfig {
        std::string pattern;
        std::string experience;
        std::string experienceMaxLevelLabel;
        std::string catLockedName;
        std::string spinningCatName;
        std::string coinPerSeconds;
        std::string fullCat;
    };

    // One board layout, chosen by the number of unlocked spaces.
    struct Filter {
        int32_t filter = 0;
        float spaceScale = 0;
        float coinMovingDistance = 0;
        float coinMovingOffset = 0;
        float x = 0;
        float y = 0;
        glm::vec2 size{0, 0};

        // The list reader fills a vector with default items before reading into them, so this type
        // must stay default-constructible despite the constructor below.
        Filter() = default;
        Filter(int32_t filter, int32_t x, int32_t y, glm::vec2 size);

        // "filter: 6, cmd: 1.2, cmo: 0.5,  x: 0, size (1.45, 1.45)".
        std::string ToString() const;
    };

    struct MapFilter {
        std::vector<Filter> filters;
    };

    struct RenderData {
        struct Space {
            std::string normal;
            // Space::SetMatch shows this picture while the space is marked as a match and puts
            // normal back when the mark is cleared.
            std::string hint;
        };
        std::vector<Space> spaceRenders;
    };

    struct AchievementData {
        struct Achievement {
            int32_t requirement = 0;
            int32_t reward = 0;
        };
        struct AchievementBase {
            std::string name;
            std::string description;
            std::string icon;
            std::string lockIcon;
            std::vector<Achievement> achievements;
        };
        // These derived types add no fields. They give the entries distinct types, while one
        // reader and Entries() handle them through AchievementBase.
        struct BuyCat : AchievementBase {};
        struct TapBox : AchievementBase {};
        struct OpenBox : AchievementBase {};
        struct ReachLevel : AchievementBase {};
        struct ReachCat : AchievementBase {};
        struct FuseCat : AchievementBase {};

        std::string clearAchievementLabel;
        BuyCat buyCat;
        TapBox tapBox;
        OpenBox openBox;
        ReachLevel reachLevel;
        ReachCat reachCat;
        FuseCat fuseCat;

        struct Named {
            std::string_view field;
            // Points into the AchievementData that Entries() was called on, so the array must not
            // outlive that object or come from a temporary.
            const AchievementBase* entry;
        };
        // The six entries by field name, in declaration order, for code that treats them alike.
        std::array<Named, 6> Entries() const {
            return {{{"buyCat", &buyCat},
                     {"tapBox", &tapBox},
                     {"openBox", &openBox},
                     {"reachLevel", &reachLevel},
                     {"reachCat", &reachCat},
                     {"fuseCat", &fuseCat}}};
        }
    };

    // The JSON reader names every group and field explicitly. A member added here keeps its
    // default until a matching read is added there, and from then on an asset without that key
    // fails to load.
    BG bG;
    CaptureData captureData;
    OfflineReward offlineReward;
    DoubleSpeedData doubleSpeedData;
    DecorationData decorationData;
    SettingData settingData;
    CatCollection catCollection;
    AutoData autoData;
    LevelData levelData;
    MapData mapData;
    CatData catData;
    ValueConfig valueConfig;
    StringConfig stringConfig;
    MapFilter mapFilter;
    RenderData renderData;
    AchievementData achievementData;
};

// Reads every field by its name; a missing or mistyped field throws ConfigJson::Error naming
// its path ("catData.cats[3].coin: expected a number").
void from_json(const nlohmann::ordered_json& json, GameConfig& config);
