#include "board/BoardScene.h"

#include <algorithm>

#include "board/CameraFit.h"
#include "board/CoinHandler.h"
#include "board/FloatingCoin.h"
#include "board/Map.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"

BoardScene BuildBoard() {
    BoardScene board;

    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    board.camera = &cameraObject.AddComponent<Engine::Camera>();
    board.camera->orthographicSize = 9.6f;
    // The usual portrait shapes of phones, tablets and desktop windows. The taller ones see
    // more height so the board keeps its width; on the wider ones the screen elements shrink
    // (Screen::layoutSize) and the board with them, so it stays between the bars: their camera
    // sees enough that the coins rising from a late board's top row stay below the top bar.
    AspectRatio& fit = cameraObject.AddComponent<AspectRatio>();
    fit.filters = {{9, 16, 9.6f},  {9, 18, 10.8f}, {9, 19.5f, 11.7f},
                   {9, 20, 12.0f}, {9, 21, 12.6f}, {9, 24, 14.4f},
                   {9, 28, 16.8f}, {10, 16, 9.4f}, {3, 4, 9.4f}};
    // Wider surfaces than the widest portrait shape keep it, centred, with the room beside it.
    float widest = 0;
    for (const AspectFilter& f : fit.filters)
        if (f.Aspect() <= 1) widest = std::max(widest, f.Aspect());
    Engine::Screen::SetWidestAspect(widest);

    Engine::GameObject& mapObject = Engine::GameObject::Create("Map");
    Map& map = mapObject.AddComponent<Map>();
    map.box = "Space";
    map.cat = "Cat";
    Engine::GameObject& bottom = Engine::GameObject::Create("SpaceBottom", &mapObject.transform());
    bottom.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& rug = bottom.AddComponent<Engine::SpriteRenderer>();
    rug.sprite = "board/rug";
    rug.size = {10.0f, 12.0f};
    rug.sortingOrder = -50;
    Engine::GameObject& holder = Engine::GameObject::Create("SpaceHolder", &mapObject.transform());
    map.spaceBottom = Engine::Ref(&bottom.transform());
    map.spaceHolder = Engine::Ref(&holder.transform());

    board.coinCanvas = &Engine::Canvas::Create("BoardCanvas", *board.camera);
    Engine::GameObject& coins =
        Engine::GameObject::Create("CoinLayer", &board.coinCanvas->transform());
    coins.AddComponent<Engine::RectTransform>().Fill();
    coins.AddComponent<CoinHandler>();
    coins.AddComponent<RisingCoins>();
    return board;
}
