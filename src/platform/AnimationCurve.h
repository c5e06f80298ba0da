#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A keyframed curve evaluated like a standard animation curve: cubic Hermite between keys,
// clamped to the first and last key outside their range.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

  private:
    std::vector<Keyframe> keys_;
};

// {"keys":[{"time":0,"value":0,"inTangent":1,"outTangent":1}, ...]}
void from_json(const nlohmann::ordered_json& json, AnimationCurve& curve);
void to_json(nlohmann::ordered_json& json, const AnimationCurve& curve);

} // namespace Engine
