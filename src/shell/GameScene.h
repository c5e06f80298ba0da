#pragma once

#include <string>
#include <vector>

// Registers every template of the game scene (board, effects, shop rows, music source).
void RegisterGameTemplates();

// Problems that keep the game from starting: a missing or damaged settings asset, one that
// breaks a precondition of the game, or a picture or sound that is not there. Each names the
// asset, the field and the bad value.
std::vector<std::string> CheckGameAssets();

// Builds the one game scene: camera, board, screen and managers.
void BuildGameScene();
