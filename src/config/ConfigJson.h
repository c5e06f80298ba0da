#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "platform/AnimationCurve.h"
#include "platform/Color.h"

// Strict reading of a settings asset: every field must be present with the right type, and a
// failure names the field's full path so a designer can find it.
namespace ConfigJson {

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A value of the asset together with its path ("catData.cats[3].coin").
// Its path is made only when a failure names it: made for every field, the paths cost a third
// of reading the game's settings. A node refers to its parent, so it lives no longer than the
// expression that made it (Read(node["a"]["b"], out)).
class Node {
  public:
    Node(const nlohmann::ordered_json& json, std::string path)
        : json_(json), root_(std::move(path)) {}

    // The field `key` of an object; throws when this is no object or the field is missing.
    Node operator[](std::string_view key) const;
    // The item `index` of a list that is known to be long enough.
    Node operator[](size_t index) const;

    const nlohmann::ordered_json& json() const { return json_; }
    // "catData.cats[3].coin"; "" for the whole asset.
    std::string path() const;
    [[noreturn]] void Fail(std::string_view problem) const;

  private:
    Node(const nlohmann::ordered_json& json, const Node& parent, std::string_view key)
        : json_(json), parent_(&parent), key_(key) {}
    Node(const nlohmann::ordered_json& json, const Node& parent, size_t index)
        : json_(json), parent_(&parent), index_(index) {}

    const nlohmann::ordered_json& json_;
    const Node* parent_ = nullptr;
    std::string_view key_;
    size_t index_ = 0;
    std::string root_;
};

void Read(const Node& node, bool& out);
void Read(const Node& node, int32_t& out);
void Read(const Node& node, float& out);
void Read(const Node& node, double& out);
void Read(const Node& node, std::string& out);
void Read(const Node& node, glm::vec2& out);
void Read(const Node& node, Engine::Color& out);
void Read(const Node& node, Engine::AnimationCurve& out);

// Found by argument-dependent lookup, so the item readers may be declared after this.
template <class T> void Read(const Node& node, std::vector<T>& out) {
    if (!node.json().is_array()) node.Fail("expected a list");
    out.assign(node.json().size(), T{});
    for (size_t i = 0; i < out.size(); ++i)
        Read(node[i], out[i]);
}

} // namespace ConfigJson
