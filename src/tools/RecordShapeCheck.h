#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Checks json against a record's shape (a record with one entry in every list): every field
// name known, every value of the field's type, whole numbers within 32 bits, other numbers
// finite. Fields may be left out; the game gives them their new-game values. Each problem is
// one line naming the field's path.
std::vector<std::string> CheckRecordShape(const nlohmann::ordered_json& json,
                                          const nlohmann::ordered_json& shape);
