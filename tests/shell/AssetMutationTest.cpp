#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/SafeFile.h"
#include "platform/headless/HeadlessDriver.h"
#include "shell/GameScene.h"
#include "support/GameFolders.h"

namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

Json Shipped(const std::string& asset) {
    std::ifstream in(std::string(PURRMERGE_SOURCE_ASSETS) + "/" + asset + ".json");
    return Json::parse(in);
}

constexpr const char* kEmpty = "an empty text";
constexpr const char* kNothing = "a text that names nothing";
constexpr const char* kMissing = "a field left out";

// One kind of change to one value of an asset. change gives null when it does not apply to
// the value, nullopt to leave the field out.
struct Mutation {
    const char* kind;
    std::function<std::optional<Json>(const Json& value)> change;
};

const Mutation kMutations[] = {
    {"a number turned to a text",
     [](const Json& v) -> std::optional<Json> { return v.is_number() ? Json(v.dump()) : Json(); }},
    {"true or false turned to a text",
     [](const Json& v) -> std::optional<Json> { return v.is_boolean() ? Json(v.dump()) : Json(); }},
    {"a text turned to a number",
     [](const Json& v) -> std::optional<Json> { return v.is_string() ? Json(1) : Json(); }},
    {kEmpty,
     [](const Json& v) -> std::optional<Json> {
         return v.is_string() && !v.get<std::string>().empty() ? Json("") : Json();
     }},
    {kNothing,
     [](const Json& v) -> std::optional<Json> {
         return v.is_string() ? Json("NoSuchName") : Json();
     }},
    {"a list turned to an object",
     [](const Json& v) -> std::optional<Json> { return v.is_array() ? Json::object() : Json(); }},
    {"an object turned to a list",
     [](const Json& v) -> std::optional<Json> { return v.is_object() ? Json::array() : Json(); }},
    {kMissing, [](const Json&) -> std::optional<Json> { return std::nullopt; }},
};

// Where the game copes with a change: the field (a JSON pointer, "*" for any one step) and the
// kinds of change it takes.
struct Copes {
    const char* asset;
    const char* field;
    std::vector<const char*> kinds;
};

// Texts the game only shows, passes on or makes names of take any text; the fields of the
// settings assets that have a default (docs/asset-checks.md) may be left out.
const Copes kCopes[] = {
    {"GameConfig", "/stringConfig/*", {kEmpty, kNothing}},
    {"GameConfig", "/catData/cats/*/name", {kEmpty, kNothing}},
    {"GameConfig", "/archivementData/clearAVLabel", {kEmpty, kNothing}},
    {"GameConfig", "/archivementData/*/name", {kEmpty, kNothing}},
    {"GameConfig", "/archivementData/*/description", {kEmpty, kNothing}},
    {"GameConfig", "/captureData/*", {kEmpty, kNothing}},
    {"GameConfig", "/valueConfig/catEvolveEase/keys/*/inTangent", {kMissing}},
    {"GameConfig", "/valueConfig/catEvolveEase/keys/*/outTangent", {kMissing}},
    {"AdMob", "/*", {kMissing}},
    {"AdMob", "/bannerTop", {kEmpty, kNothing}},
    {"AdMob", "/bannerBottom", {kEmpty, kNothing}},
    {"AdMob", "/interstitial", {kEmpty, kNothing}},
    {"AdMob", "/rewardVideo", {kEmpty, kNothing}},
    {"Audio", "/backgrounMusicdConfig", {kEmpty, kMissing}},
    {"Audio", "/soundEffectConfig", {kMissing}},
    {"CipherSettings", "/passwordHash", {kNothing}},
    {"CipherSettings", "/saltKey", {kNothing}},
    {"Device", "/*", {kMissing}},
    {"Device", "/fileDirectory", {kEmpty, kNothing}},
    {"Device", "/fileType", {kEmpty, kNothing}},
    {"Monetization", "/*", {kMissing}},
    {"SampleAds", "/*", {kMissing}},
    {"VideoAds", "/*", {kEmpty, kNothing, kMissing}},
};

bool Matches(const std::string& pattern, const Pointer& at) {
    const Pointer wanted(pattern);
    Pointer a = at, b = wanted;
    while (!a.empty() && !b.empty()) {
        if (b.back() != "*" && b.back() != a.back()) return false;
        a.pop_back();
        b.pop_back();
    }
    return a.empty() && b.empty();
}

// The rule under which the game copes with this change, or null.
const Copes* GameCopes(const std::string& asset, const Pointer& at, const char* kind) {
    for (const Copes& copes : kCopes)
        if (copes.asset == asset && Matches(copes.field, at))
            for (const char* taken : copes.kinds)
                if (std::string_view(taken) == kind) return &copes;
    return nullptr;
}

void EachValue(const Json& json, const Pointer& at,
               const std::function<void(const Pointer&, const Json&)>& visit) {
    if (!at.empty()) visit(at, json);
    if (json.is_object())
        for (const auto& [key, value] : json.items())
            EachValue(value, at / key, visit);
    else if (json.is_array())
        // The items of a list are read by one reader: the first and the last stand for all.
        for (size_t i = 0; i < json.size(); i = i + 1 < json.size() - 1 ? json.size() - 1 : i + 1)
            EachValue(json[i], at / i, visit);
}

// The name a problem line gives the changed value: its field, or for an item of a list the
// list's field.
std::string NameOf(const Json& shipped, const Pointer& at) {
    return shipped[at.parent_pointer()].is_array() ? at.parent_pointer().back() : at.back();
}

// Each value of each shipped settings asset, changed to another type, to an empty text or to a
// text that names nothing, or left out, one change at a time: the start refuses it with a line
// naming the field, or, where the game copes (a text it only shows, a field with a default),
// the start takes it and the game plays on it.
TEST(AssetMutation, EachChangeOfTypeOrTextIsRefusedByItsFieldOrPlayedOn) {
    TestSupport::GameFolders folders;
    // The games played here keep nothing: their saves need not wait for the disk.
    Wenlo::SetDiskSyncs(false);
    struct Count {
        int tried = 0, refused = 0, taken = 0;
    };
    std::map<std::string, Count> counts;
    std::set<std::pair<const Copes*, std::string>> played;
    for (const char* asset : {"AdMob", "Audio", "CipherSettings", "Device", "GameConfig",
                              "Monetization", "Pool", "SampleAds", "VideoAds"}) {
        const Json shipped = Shipped(asset);
        EachValue(shipped, Pointer(), [&](const Pointer& at, const Json& value) {
            for (const Mutation& mutation : kMutations) {
                Json changed = shipped;
                std::optional<Json> to = mutation.change(value);
                if (!to) {
                    if (!shipped[at.parent_pointer()].is_object()) continue;
                    changed[at.parent_pointer()].erase(at.back());
                } else if (to->is_null()) {
                    continue;
                } else {
                    changed[at] = *to;
                }
                const std::string name = asset + at.to_string() + ": " + mutation.kind;
                folders.ChangeAsset(asset, changed.dump());
                Count& count = counts[mutation.kind];
                ++count.tried;
                std::vector<std::string> lines = CheckGameAssets();
                if (const Copes* copes = GameCopes(asset, at, mutation.kind)) {
                    EXPECT_EQ(lines, std::vector<std::string>{}) << name;
                    // The game is played on the first change of each rule and kind: the others
                    // of a rule ("every cat's name") differ only in which one it is.
                    if (played.insert({copes, mutation.kind}).second) {
                        Engine::HeadlessDriver driver;
                        driver.Start(BuildGameScene);
                        driver.Frames(10);
                    }
                    ++count.taken;
                    continue;
                }
                const std::string field = NameOf(shipped, at);
                bool named = false;
                for (const std::string& line : lines)
                    named = named || line.find(field) != std::string::npos;
                if (named)
                    ++count.refused;
                else
                    ADD_FAILURE() << name
                                  << (lines.empty() ? " taken" : " refused as: " + lines[0]);
            }
        });
        folders.ChangeAsset(asset, shipped.dump());
    }
    for (const auto& [kind, count] : counts) {
        std::printf("%-32s %4d tried, %4d refused naming the field, %3d taken\n", kind.c_str(),
                    count.tried, count.refused, count.taken);
        EXPECT_EQ(count.refused + count.taken, count.tried) << kind;
    }
    Wenlo::SetDiskSyncs(true);
}

} // namespace
