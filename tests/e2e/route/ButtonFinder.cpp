/*
 * Lists what a player could tap on the current frame, and at which screen point. Look walks the
 * engine's selectables and keeps the interactable ones for which VisiblePoint finds a spot not
 * covered by something else. Seen holds that list for the frame, and the lookups by caption, name
 * or predicate all read it.
 */
#include "tests/e2e/route/ButtonFinder.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitList.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace route {

namespace {

// Where a player would aim, best first: the middle, then points further out.
constexpr std::array<float, 5> kAim{0.5f, 0.35f, 0.65f, 0.2f, 0.8f};

// Takes the first enabled label with text in visit order; later nodes are still visited but return
// at once. Empty when there is none.
std::string CaptionOf(const engine::GameObject& object) {
    std::string caption;
    object.VisitTree(false, [&caption](const engine::GameObject& node) {
        if (!caption.empty()) return;
        if (const auto* label = node.GetComponent<engine::Label>(); label && label->IsEnabled()) caption = label->PlainText();
    });
    return caption;
}

const engine::RectTransform* RectOf(const engine::Selectable& selectable) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&selectable.GetGameObject().GetTransform())) return rect;
    return selectable.targetGraphic ? selectable.targetGraphic->Rect() : nullptr;
}

}  // namespace

// Probes up to 25 points of the rectangle and returns the first that reaches this selectable, or
// none when it is hidden or off screen. World y grows upward and screen y downward: on a screen
// 960 high, world y 200 becomes screen y 760.
std::optional<engine::Vector2> ButtonFinder::VisiblePoint(engine::Selectable& selectable, const engine::HitList& hits) {
    const engine::RectTransform* rect = RectOf(selectable);
    if (!rect) return std::nullopt;
    const engine::Rect box = rect->WorldRect();
    const float height = static_cast<float>(engine::Screen::Height());
    const float width = static_cast<float>(engine::Screen::Width());
    for (const float v : kAim) {
        // The middle row is tried first, across its width: a box at x 100 and 200 wide is probed
        // at x 200, 170, 230, 140, then 260.
        for (const float u : kAim) {
            const engine::Vector2 world{box.x + box.width * u, box.y + box.height * v};
            const engine::Vector2 screen{world.x, height - world.y};
            if (screen.x < 0 || screen.y < 0 || screen.x >= width || screen.y >= height) continue;
            const engine::Graphic* hit = hits.TopAt(engine::EventSystem::ScreenToWorld(screen.x, screen.y));
            // The topmost graphic may be a child, such as a label on the button, so its nearest
            // selectable upward is compared. A popup drawn over the button fails this.
            if (hit && hit->GetGameObject().GetComponentInParent<engine::Selectable>() == &selectable) return screen;
        }
    }
    return std::nullopt;
}

std::vector<TapTarget> ButtonFinder::Look() const {
    std::vector<TapTarget> found;
    if (!engine::EventSystem::Current(engine_)) return found;
    // Rectangles as they are drawn: canvases fitted to the screen first.
    const engine::HitList hits(engine_);
    for (engine::Selectable* selectable : engine_.FindAll<engine::Selectable>()) {
        if (!selectable->IsInteractable()) continue;
        const auto point = VisiblePoint(*selectable, hits);
        if (!point) continue;
        const engine::GameObject& object = selectable->GetGameObject();
        found.push_back({selectable, object.Name(), CaptionOf(object), *point});
    }
    return found;
}

const std::vector<TapTarget>& ButtonFinder::Seen() const {
    const long frame = static_cast<long>(engine_.GetClock().frameCount);
    // One look serves a whole frame. A change made after it, within the same frame, shows only
    // once the frame count moves on.
    if (frame != seenFrame_) {
        seen_ = Look();
        seenFrame_ = frame;
    }
    return seen_;
}

// Returns a copy, so the caller's list outlives the next frame's refresh.
std::vector<TapTarget> ButtonFinder::Tappable() const { return Seen(); }

std::optional<TapTarget> ButtonFinder::FindIf(const std::function<bool(const TapTarget&)>& wanted) const {
    for (const TapTarget& target : Seen()) {
        if (wanted(target)) return target;
    }
    return std::nullopt;
}

// Captions are searched through the whole list before any name, so a target captioned "Home" wins
// over an earlier object merely named "Home".
std::optional<TapTarget> ButtonFinder::Find(const std::string& what) const {
    const std::vector<TapTarget>& seen = Seen();
    for (const TapTarget& target : seen) {
        if (target.caption == what) return target;
    }
    for (const TapTarget& target : seen) {
        if (target.name == what) return target;
    }
    return std::nullopt;
}

std::string ButtonFinder::Describe() const {
    std::string list;
    for (const TapTarget& target : Seen()) list += (list.empty() ? "" : ", ") + target.Shown();
    return list.empty() ? "nothing" : list;
}

}  // namespace route
