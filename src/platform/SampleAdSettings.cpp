/*
 * Loads the sample ads' tuning from a JSON asset and checks it before any value is used. Load
 * copies values only when Problem returns an empty string, so one bad key discards the whole asset
 * rather than mixing its values with defaults.
 */
#include "platform/SampleAdSettings.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace Engine {
namespace {

// Empty when `key` is absent or a number in [min, max].
std::string RangeProblem(const nlohmann::ordered_json& json, const char* key, double min,
                         double max, const char* range) {
    auto it = json.find(key);
    if (it == json.end()) return "";
    // The type test comes first because get would throw on a string. A NaN compares false with
    // both bounds, so only the finite test keeps it out.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < min ||
        it->get<double>() > max)
        return std::string("\"") + key + "\" must be a number from " + range;
    return "";
}

} // namespace

std::string SampleAdSettings::Problem(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return "not a JSON object";
    for (std::string problem :
         {RangeProblem(json, "loadDelay", 0, 600, "0 to 600"),
          RangeProblem(json, "fillRate", 0, 1, "0 to 1"),
          RangeProblem(json, "videoSeconds", 0.1, 600, "0.1 to 600"),
          RangeProblem(json, "seed", 0, 4294967295.0, "0 to 4294967295"),
          RangeProblem(json, "minSecondsBetweenInterstitials", 0, 86400, "0 to 86400")})
        if (!problem.empty()) return problem;
    // The range test lets 1.5 through, which a uint32_t would cut to 1. A seed written as 2.0 is
    // refused too.
    if (auto seed = json.find("seed"); seed != json.end() && !seed->is_number_integer())
        return "\"seed\" must be a whole number";
    return "";
}

SampleAdSettings SampleAdSettings::Load() {
    SampleAdSettings settings;
    auto json = Resources::LoadJson(assetName);
    if (!json) return settings;
    if (std::string problem = Problem(*json); !problem.empty()) {
        Debug::LogError("Asset \"" + std::string(assetName) + "\" is damaged: " + problem +
                        "; the sample ads use their defaults");
        return settings;
    }
    // An absent key keeps the default already in the struct. A present key of the wrong type would
    // throw here, which Problem has ruled out.
    settings.loadDelay = json->value("loadDelay", settings.loadDelay);
    settings.fillRate = json->value("fillRate", settings.fillRate);
    settings.videoSeconds = json->value("videoSeconds", settings.videoSeconds);
    settings.seed = json->value("seed", settings.seed);
    settings.minSecondsBetweenInterstitials =
        json->value("minSecondsBetweenInterstitials", settings.minSecondsBetweenInterstitials);
    return settings;
}

} // namespace Engine
