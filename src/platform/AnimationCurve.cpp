/*
 * Finds a keyframed curve's value at a given time and moves such curves to and from JSON. Evaluate
 * blends the values and tangents of the two keys around the time; the factories only choose
 * tangents that give it a straight or an eased path. Keys must be in rising time order, since
 * nothing here sorts them.
 */
#include "platform/AnimationCurve.h"

#include <cmath>
#include <string>

#include "platform/AssetFields.h"

namespace Engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    // Linear(0, 0, 2, 4) has slope 2, and at time 1 Evaluate adds 0.5 + 2 - 0.5 = 2, on the line.
    // Equal times give slope 0 instead of a division by zero.
    float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    size_t i = 1;
    // Stops inside the list, because the last key's time is above time here.
    while (keys_[i].time < time)
        ++i;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per unit of time while t runs from 0 to 1, so the sum below scales them
    // by span.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value; // stepped
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void from_json(const nlohmann::ordered_json& json, AnimationCurve& curve) {
    std::vector<Keyframe> keys;
    const auto& list = AssetObjects(json, "keys", "");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "keys[" + std::to_string(i) + "]";
        // A key without tangents is flat there.
        keys.push_back({AssetFloat(AssetField(list[i], "time", at), at + ".time"),
                        AssetFloat(AssetField(list[i], "value", at), at + ".value"),
                        AssetFloat(list[i], "inTangent", at, 0.0f),
                        AssetFloat(list[i], "outTangent", at, 0.0f)});
    }
    // Assigned only once all keys are read, so a bad field throws and leaves curve as it was.
    curve = AnimationCurve(std::move(keys));
}

void to_json(nlohmann::ordered_json& json, const AnimationCurve& curve) {
    json = nlohmann::ordered_json::object();
    auto& keys = json["keys"] = nlohmann::ordered_json::array();
    for (const Keyframe& k : curve.keys())
        keys.push_back({{"time", k.time},
                        {"value", k.value},
                        {"inTangent", k.inTangent},
                        {"outTangent", k.outTangent}});
}

} // namespace Engine
