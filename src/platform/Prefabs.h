#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// Named templates: a factory builds a fresh object tree with its references wired.
// Instantiating runs the new objects' creation steps once the whole tree exists.
class Prefabs {
  public:
    using Factory = std::function<GameObject&(Transform* parent)>;

    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
    static GameObject& Instantiate(std::string_view name, Transform* parent);
    static void Clear();
};

} // namespace Engine
