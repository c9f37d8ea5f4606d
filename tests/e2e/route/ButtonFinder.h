#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/route/TapTarget.h"

namespace engine {
class Engine;
class HitList;
class Selectable;
}  // namespace engine

namespace route {

// Finds what a player could tap, the way a player sees it: a selectable that is active,
// interactable, on the screen, and drawn on top at some point of its rectangle (a hand or a
// popup lying over part of it leaves the rest tappable; one covered whole is not found). The screen is
// looked at once per frame: what changes within a frame shows on the next.
class ButtonFinder {
public:
    explicit ButtonFinder(const engine::Engine& engine) : engine_(engine) {}

    // Everything tappable now, in creation order.
    std::vector<TapTarget> Tappable() const;
    // The first tappable one captioned `what`, or else named `what`.
    std::optional<TapTarget> Find(const std::string& what) const;
    std::optional<TapTarget> FindIf(const std::function<bool(const TapTarget&)>& wanted) const;
    // Captions (or names) of everything tappable, comma-separated: what the player could have tapped.
    std::string Describe() const;

private:
    const std::vector<TapTarget>& Seen() const;
    std::vector<TapTarget> Look() const;
    static std::optional<engine::Vector2> VisiblePoint(engine::Selectable& selectable, const engine::HitList& hits);
    const engine::Engine& engine_;
    mutable std::vector<TapTarget> seen_;
    mutable long seenFrame_ = -1;
};

}  // namespace route
