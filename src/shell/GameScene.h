#pragma once

// Builds the one game scene: camera, board, screen and managers.
void BuildGameScene();
