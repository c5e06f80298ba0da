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
class Node {
  public:
    Node(const nlohmann::ordered_json& json, std::string path)
        : json_(json), path_(std::move(path)) {}

    // The field `key` of an object; throws when this is no object or the field is missing.
    Node operator[](std::string_view key) const;
    // The item `index` of a list that is known to be long enough.
    Node operator[](size_t index) const;

    const nlohmann::ordered_json& json() const { return json_; }
    [[noreturn]] void Fail(std::string_view problem) const;

  private:
    const nlohmann::ordered_json& json_;
    std::string path_;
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
