/*
 * Names the scene's buttons by path and finds them again. A path is matched from its end: the last
 * segment must be the button, and the others must appear above it in order, though levels between
 * them may be left out. Find accepts only a single match, while PathOf starts from the button's
 * own name and adds ancestors until that name is unique or none are left. ClickPoint gives the
 * screen position to press, and Active lists the buttons that can be pressed there.
 */
#include "shell/ScreenControls.h"

#include <optional>

#include "foundation/NumberText.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ShownText.h"
#include "platform/Transform.h"

namespace ScreenControls {
namespace {

struct Segment {
    std::string name;
    std::optional<size_t> index; // among the objects of this name under one parent
};

// A root has no parent, so the scene's list of roots stands in for its siblings.
const std::vector<Engine::Transform*>& Siblings(const Engine::Transform& t) {
    return t.parent() ? t.parent()->children() : t.gameObject().scene().roots();
}

// How many objects of the same name come before t under its parent, and whether any other
// object there has its name.
std::pair<size_t, bool> Namesakes(const Engine::Transform& t) {
    size_t before = 0;
    bool others = false;
    bool seen = false;
    for (const Engine::Transform* sibling : Siblings(t)) {
        if (sibling == &t) {
            // The walk goes on past t, because a namesake after it also makes an index necessary:
            // the first of three objects called Row gives {0, true}.
            seen = true;
        } else if (sibling->gameObject().name() == t.gameObject().name()) {
            others = true;
            if (!seen) ++before;
        }
    }
    return {before, others};
}

// The index is left out when the name is unique among the siblings, which keeps paths short.
Segment SegmentOf(const Engine::Transform& t) {
    auto [before, others] = Namesakes(t);
    return {t.gameObject().name(), others ? std::optional(before) : std::nullopt};
}

std::string Text(const Segment& segment) {
    if (!segment.index) return segment.name;
    return segment.name + "[" + std::to_string(*segment.index) + "]";
}

std::string Text(const std::vector<Segment>& path) {
    std::string text;
    for (const Segment& segment : path)
        text += (text.empty() ? "" : "/") + Text(segment);
    return text;
}

std::optional<std::vector<Segment>> Parse(std::string_view path) {
    std::vector<Segment> segments;
    while (true) {
        // Without a further slash this is the rest's whole length, which marks the last segment.
        size_t slash = std::min(path.find('/'), path.size());
        std::string_view part = path.substr(0, slash);
        Segment segment{std::string(part), std::nullopt};
        size_t open = part.rfind('[');
        if (!part.empty() && part.back() == ']' && open != std::string_view::npos) {
            size_t index = 0;
            // For "CatItem[0]" the bracket is at 7 of 10 characters, so one character from
            // position 8 is parsed. Anything but a number between the brackets makes the whole
            // path bad.
            if (!Wenlo::NumberText::parse(part.substr(open + 1, part.size() - open - 2), index))
                return std::nullopt;
            segment = {std::string(part.substr(0, open)), index};
        }
        // Rejects an empty path, a leading, trailing or doubled slash, and an index without a
        // name.
        if (segment.name.empty()) return std::nullopt;
        segments.push_back(std::move(segment));
        if (slash == path.size()) return segments;
        path.remove_prefix(slash + 1);
    }
}

// A segment without an index fits any of the namesakes; Find then reports the ambiguity if several
// buttons remain.
bool Matches(const Engine::Transform& t, const Segment& segment) {
    return t.gameObject().name() == segment.name &&
           (!segment.index || Namesakes(t).first == *segment.index);
}

// The last segment is the object itself; the others are found above it, nearest first.
bool Matches(const Engine::Transform& t, const std::vector<Segment>& path) {
    if (!Matches(t, path.back())) return false;
    size_t left = path.size() - 1;
    // Ancestors that don't fit are passed over, so Shop/Buy finds a Buy several levels below Shop.
    // Taking the nearest fit loses nothing, as it leaves the most ancestors for the remaining
    // segments.
    for (const Engine::Transform* above = t.parent(); above && left > 0; above = above->parent())
        if (Matches(*above, path[left - 1])) --left;
    return left == 0;
}

template <class Visit> void EachObject(const Engine::Scene& scene, Visit visit) {
    // Filled in reverse so that objects come off the stack in hierarchy order, parents before
    // their children. The stack holds plain pointers, so a visit must not destroy objects.
    std::vector<Engine::Transform*> stack(scene.roots().rbegin(), scene.roots().rend());
    while (!stack.empty()) {
        Engine::Transform* t = stack.back();
        stack.pop_back();
        visit(*t);
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
}

// The path must not be empty, as its last segment is read at once; Parse gives at least one
// segment or nothing.
std::vector<Engine::Button*> Controls(const Engine::Scene& scene,
                                      const std::vector<Segment>& path) {
    std::vector<Engine::Button*> found;
    // The name first: looking for a button among an object's components is the dearer test.
    EachObject(scene, [&](Engine::Transform& t) {
        if (t.gameObject().name() != path.back().name) return;
        if (auto* button = t.GetComponent<Engine::Button>(); button && Matches(t, path))
            found.push_back(button);
    });
    return found;
}

size_t CountObjects(const Engine::Scene& scene, const Segment& segment) {
    size_t count = 0;
    EachObject(scene, [&](Engine::Transform& t) { count += Matches(t, segment) ? 1 : 0; });
    return count;
}

} // namespace

Found Find(const Engine::Scene& scene, std::string_view path) {
    std::string quoted = Engine::Quoted(path);
    std::optional<std::vector<Segment>> segments = Parse(path);
    if (!segments)
        return {nullptr, "bad control path " + quoted +
                             " (names joined by '/', each maybe "
                             "with an index, as in CatItem[0]/Buy)"};
    std::vector<Engine::Button*> found = Controls(scene, *segments);
    if (found.empty()) return {nullptr, "no control " + quoted};
    // Two of the matches are written out with PathOf, which shows the caller how to tell them
    // apart.
    if (found.size() > 1)
        return {nullptr, quoted + " names " + std::to_string(found.size()) +
                             " controls, such as '" + PathOf(scene, *found[0]) + "' and '" +
                             PathOf(scene, *found[1]) + "'"};
    return {found[0], ""};
}

std::string PathOf(const Engine::Scene& scene, const Engine::Button& control) {
    std::vector<Segment> path = {SegmentOf(control.transform())};
    for (const Engine::Transform* above = control.transform().parent();
         above && Controls(scene, path).size() > 1; above = above->parent()) {
        Segment segment = SegmentOf(*above);
        // Only an ancestor whose segment fits a single object in the scene is added; the others
        // are skipped, which Matches allows. With a Buy under both CatItem[0] and CatItem[1],
        // "Buy" alone fits two, so the path becomes "CatItem[0]/Buy".
        if (CountObjects(scene, segment) == 1) path.insert(path.begin(), segment);
    }
    return Text(path);
}

std::optional<glm::vec2> ClickPoint(const Engine::Button& control) {
    const Engine::RectTransform* rect = control.transform().rectTransform();
    const Engine::Camera* camera = Engine::Camera::main();
    if (!rect || !camera) return std::nullopt;
    // The middle of two opposite corners, the other two unneeded.
    const Engine::Rect r = rect->rect();
    const glm::vec3 low = rect->transform().TransformPoint({r.x, r.y, 0});
    const glm::vec3 high = rect->transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    glm::vec2 point(camera->WorldToScreenPoint((low + high) * 0.5f));
    // The screen's edges count as inside. A button whose middle is off the screen has no click
    // point, even if part of it shows.
    if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(Engine::Screen::width()) ||
        point.y > static_cast<float>(Engine::Screen::height()))
        return std::nullopt;
    return point;
}

// Whether something else covers a button isn't tested, so one behind an open panel is listed too.
std::vector<Engine::Button*> Active(const Engine::Scene& scene) {
    std::vector<Engine::Button*> active;
    EachObject(scene, [&](Engine::Transform& t) {
        if (auto* button = t.GetComponent<Engine::Button>();
            button && button->isActiveAndEnabled() && button->interactable && ClickPoint(*button))
            active.push_back(button);
    });
    return active;
}

} // namespace ScreenControls
