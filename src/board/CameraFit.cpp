/*
 * Picks the designed shape whose aspect lies nearest the surface's and gives its size to the
 * camera. Start fits once; Update fits again only when the layout version differs from the one Fit
 * stored.
 */
#include "board/CameraFit.h"

#include <cmath>

#include "foundation/String.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"

std::string AspectFilter::ToString() const {
    return Wenlo::String::format("Width: {0}, Height: {1}, Aspect: {2}", width, height, Aspect());
}

// Looked up on first use and again if the reference has become empty.
Engine::Camera* AspectRatio::Camera() const {
    if (!_Camera) _Camera = Engine::Ref(GetComponent<Engine::Camera>());
    return _Camera.get();
}

void AspectRatio::Start() {
    Fit();
    Engine::Debug::Log(chosen_.ToString());
}

void AspectRatio::Update() {
    if (fittedLayout_ == Engine::Screen::layoutVersion()) return;
    AspectFilter before = chosen_;
    Fit();
    if (before.width != chosen_.width || before.height != chosen_.height ||
        before.orthoSize != chosen_.orthoSize)
        Engine::Debug::Log(chosen_.ToString());
}

void AspectRatio::Fit() {
    fittedLayout_ = Engine::Screen::layoutVersion();
    // A surface of 0.5 is 0.0625 from a 9 x 16 filter and 0.25 from a 3 x 4 one, so 9 x 16 wins.
    // An empty list would give the camera size 0, so filters needs an entry.
    float s = Engine::Screen::surfaceAspect();
    AspectFilter best;
    for (const AspectFilter& f : filters) {
        // A best with a zero side is replaced without comparison; ties keep the earlier one.
        if (best.width == 0 || best.height == 0 || best.Aspect() == 0)
            best = f;
        else if (std::abs(s - best.Aspect()) > std::abs(s - f.Aspect()))
            best = f;
    }
    Camera()->orthographicSize = best.orthoSize;
    chosen_ = best;
}
