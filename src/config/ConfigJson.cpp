/*
 * Converts parsed JSON values into typed fields, checking the JSON type before a conversion. A
 * node holds a reference to its value and a pointer to its parent, so walking down the asset
 * builds no text. When a check fails, the parent chain is followed up to the root to put the path
 * in front of the problem, and the resulting exception ends the read.
 */
#include "config/ConfigJson.h"

#include <cmath>
#include <limits>

namespace ConfigJson {
namespace {

bool IsNumberList(const nlohmann::ordered_json& json, size_t size) {
    if (!json.is_array() || json.size() != size) return false;
    for (const auto& item : json)
        if (!item.is_number()) return false;
    return true;
}

} // namespace

Node Node::operator[](std::string_view key) const {
    if (!json_.is_object()) Fail("expected an object");
    auto found = json_.find(key);
    // The temporary child node exists just for its path, so the message names the absent field and
    // not the object searched: "catData.cats[3].coin: missing".
    if (found == json_.end()) throw Error(Node(json_, *this, key).path() + ": missing");
    return Node(*found, *this, key);
}

Node Node::operator[](size_t index) const {
    return Node(json_[index], *this, index);
}

std::string Node::path() const {
    if (!parent_) return root_;
    std::string path = parent_->path();
    // A default string_view has a null data pointer, which marks a node made from an index. Index
    // 3 under "catData.cats" gives "catData.cats[3]".
    if (!key_.data()) return path + "[" + std::to_string(index_) + "]";
    return path.empty() ? std::string(key_) : path + "." + std::string(key_);
}

void Node::Fail(std::string_view problem) const {
    const std::string at = path();
    throw Error(at.empty() ? std::string(problem) : at + ": " + std::string(problem));
}

void Read(const Node& node, bool& out) {
    if (!node.json().is_boolean()) node.Fail("expected true or false");
    out = node.json().get<bool>();
}

void Read(const Node& node, int32_t& out) {
    const auto& json = node.json();
    // Unsigned values count as integers here, but 3.0 is parsed as a floating-point number and is
    // refused.
    if (!json.is_number_integer()) node.Fail("expected an integer");
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    // Unsigned values are compared without going through int64_t: 18446744073709551615 would turn
    // into -1 there and pass as in range.
    bool inRange = json.is_number_unsigned()
                       ? json.get<uint64_t>() <= static_cast<uint64_t>(high)
                       : json.get<int64_t>() >= low && json.get<int64_t>() <= high;
    if (!inRange) node.Fail("expected a 32-bit integer");
    out = static_cast<int32_t>(json.get<int64_t>());
}

void Read(const Node& node, float& out) {
    if (!node.json().is_number()) node.Fail("expected a number");
    // Past the largest float the conversion is undefined, and no 32-bit field can hold it.
    const double value = node.json().get<double>();
    if (std::fabs(value) > std::numeric_limits<float>::max())
        node.Fail("expected a 32-bit float, not " + node.json().dump());
    out = static_cast<float>(value);
}

void Read(const Node& node, double& out) {
    if (!node.json().is_number()) node.Fail("expected a number");
    out = node.json().get<double>();
}

void Read(const Node& node, std::string& out) {
    if (!node.json().is_string()) node.Fail("expected a string");
    out = node.json().get<std::string>();
}

void Read(const Node& node, glm::vec2& out) {
    if (!IsNumberList(node.json(), 2)) node.Fail("expected [x, y]");
    out = {node.json()[0].get<float>(), node.json()[1].get<float>()};
}

void Read(const Node& node, Engine::Color& out) {
    if (!IsNumberList(node.json(), 4)) node.Fail("expected [r, g, b, a]");
    const auto& json = node.json();
    out = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()};
}

void Read(const Node& node, Engine::AnimationCurve& out) {
    try {
        // The curve's reader receives the bare JSON and cannot name its place in the asset, so its
        // exception is turned into one that carries the path.
        from_json(node.json(), out);
    } catch (const std::exception& e) {
        node.Fail(std::string("expected a curve {\"keys\": [{\"time\", \"value\"}, ...]} (") +
                  e.what() + ")");
    }
}

} // namespace ConfigJson
