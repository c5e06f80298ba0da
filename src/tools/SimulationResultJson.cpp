/*
 * Carries a run's result through JSON and back, so that it can cross from one process to another
 * as text, and writes the options a set of runs was played with. Repeated records are stored as
 * plain arrays without field names, so the writer and the reader must agree on the order of the
 * values. A milestone that was not reached is null.
 */
#include "tools/SimulationResultJson.h"

#include <optional>
#include <string>

namespace {

using Json = nlohmann::json;

// Null keeps the place of a missing time in its array, so that index k is still kind or level k
// after reading; leaving it out would shift all the later ones.
Json OptionalSeconds(const std::optional<double>& t) {
    return t ? Json(*t) : Json(nullptr);
}
std::optional<double> SecondsFrom(const Json& j) {
    return j.is_null() ? std::nullopt : std::optional<double>(j.get<double>());
}

} // namespace

Json ToJson(const SimulationResult& r) {
    Json kinds = Json::array(), levels = Json::array(), samples = Json::array(),
         offline = Json::array();
    for (const auto& t : r.kindReached)
        kinds.push_back(OptionalSeconds(t));
    for (const auto& t : r.levelReached)
        levels.push_back(OptionalSeconds(t));
    // Six values by position. SimulationResultFromJson reads them back as s[0] to s[5], so a new
    // or moved field has to change in both places.
    for (const auto& s : r.samples)
        samples.push_back({s.playSeconds, s.coins, s.income, s.level, s.highestKind, s.spaces});
    for (const auto& taken : r.offlineRewards)
        offline.push_back({taken.minutes, taken.coins});
    Json hourly = Json::array(), blocked = Json::array();
    // The order is cats, offline, achievements, spent, and the reader fills CoinSources in that
    // same order.
    for (const CoinSources& h : r.ledger.hourly)
        hourly.push_back({h.cats, h.offline, h.achievements, h.spent});
    for (const auto& [what, seconds] : r.ledger.blocked)
        blocked.push_back({what, seconds});
    // The library makes an object of this list because each entry is a pair that begins with a
    // string. The longest block is a string and a number, which are not such pairs, so it becomes
    // an array of two. The ledger's private stretch is not carried over, so Block cannot go on
    // with it after reading.
    return {{"firstMerge", OptionalSeconds(r.firstMerge)},
            {"kinds", kinds},
            {"levels", levels},
            {"boardOpen", OptionalSeconds(r.boardOpen)},
            {"samples", samples},
            {"merges", r.merges},
            {"claimed", r.achievementsClaimed},
            {"offline", offline},
            {"hourly", hourly},
            {"spentByKind", r.ledger.spentByKind},
            {"blocked", blocked},
            {"longestBlock", {r.ledger.longestBlock.first, r.ledger.longestBlock.second}}};
}

Json ToJson(const SimulationOptions& o) {
    return {{"player", NameOf(o.player)},
            {"tapsPerSecond", o.tapsPerSecond},
            {"hours", o.hours},
            {"sessions", o.sessions},
            {"sessionMinutes", o.sessionMinutes},
            {"awayHours", o.awayHours},
            {"seed", o.seed}};
}

// Expects all the keys that ToJson writes: on a const object `[]` does not add a missing key, and
// looking one up is undefined. A value of the wrong type makes `get` throw.
SimulationResult SimulationResultFromJson(const Json& j) {
    SimulationResult r;
    r.firstMerge = SecondsFrom(j["firstMerge"]);
    for (const auto& t : j["kinds"])
        r.kindReached.push_back(SecondsFrom(t));
    for (const auto& t : j["levels"])
        r.levelReached.push_back(SecondsFrom(t));
    r.boardOpen = SecondsFrom(j["boardOpen"]);
    for (const auto& s : j["samples"])
        r.samples.push_back({s[0].get<double>(), s[1].get<double>(), s[2].get<double>(),
                             s[3].get<int32_t>(), s[4].get<int32_t>(), s[5].get<int32_t>()});
    r.merges = j["merges"].get<int64_t>();
    r.achievementsClaimed = j["claimed"].get<int32_t>();
    for (const auto& taken : j["offline"])
        r.offlineRewards.push_back({taken[0].get<double>(), taken[1].get<double>()});
    for (const auto& h : j["hourly"])
        r.ledger.hourly.push_back(
            {h[0].get<double>(), h[1].get<double>(), h[2].get<double>(), h[3].get<double>()});
    r.ledger.spentByKind = j["spentByKind"].get<std::vector<double>>();
    for (const auto& b : j["blocked"])
        r.ledger.blocked.emplace_back(b[0].get<std::string>(), b[1].get<double>());
    r.ledger.longestBlock = {j["longestBlock"][0].get<std::string>(),
                             j["longestBlock"][1].get<double>()};
    return r;
}
