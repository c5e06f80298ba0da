#pragma once

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

struct BoardScene {
    Engine::Camera* camera = nullptr;
    Engine::Canvas* coinCanvas = nullptr; // holds the coin layer
};

// Builds the board part of the game scene: the camera, the board with its base and space
// holder, and the coin layer. The board's templates must be registered first.
BoardScene BuildBoard();
