#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The range of every number that the settings assets hold, by asset and field path (list
// entries as "[]", "cats[].coin"): wide enough for any tuning a designer means, narrow enough
// that no value overflows or turns a price, a reward or a position against the game.
struct NumberRange {
    std::string_view asset;
    std::string_view path;
    double low, high; // both allowed
};

const std::vector<NumberRange>& AssetNumberRanges();

// One line for each number of the asset's text outside its range ("GameConfig.catData.cats[3]
// .coin = -1 is outside 0..1e+15"). Numbers at paths the table does not name are not the
// game's to read and pass.
std::vector<std::string> CheckAssetNumbers(std::string_view asset,
                                           const nlohmann::ordered_json& json);

// The field paths of the asset's numbers that the table names no range for.
std::vector<std::string> NumbersWithoutRange(std::string_view asset,
                                             const nlohmann::ordered_json& json);
