#pragma once

#include <string>
#include <vector>

#include "config/GameConfig.h"

// The shipped settings assets besides the configuration (cipher, Device, Audio, Pool and the
// ad assets): each must load, and each value must be one the game can run with. One message a
// problem, naming the asset, the field and the value; empty when all is well.
std::vector<std::string> CheckSettingsAssets();

// Every number of the assets within its range (AssetNumbers.h), but for fields that told
// already names.
std::vector<std::string> CheckNumberRanges(const std::vector<std::string>& told);

// A picture the game may draw: named by the code (no field) or by a configuration field.
struct NamedPicture {
    std::string field;
    std::string name;
};
std::vector<NamedPicture> PicturesNamed(const GameConfig& config);

// Every picture the code or the configuration names must exist among the art.
std::vector<std::string> CheckPictures(const GameConfig& config);
