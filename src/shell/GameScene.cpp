#include "shell/GameScene.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

void BuildGameScene() {
    auto& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 9.6f;
}
