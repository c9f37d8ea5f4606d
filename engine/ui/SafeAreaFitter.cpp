/*
 * Turns the safe area into anchors, doing work only when the area or screen size has changed.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/device/Screen.h"

namespace engine {

void SafeAreaFitter::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    const Rect safe = Screen::SafeArea();
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    const Rect screen{0, 0, w, h};
    if (!rect || (safe == appliedArea_ && screen == appliedScreen_)) return;
    appliedArea_ = safe;
    appliedScreen_ = screen;
    // Anchors are shares of the screen: a bottom inset of 96 on a height of 1920 gives 0.05.
    rect->SetAnchors({safe.x / w, safe.y / h}, {safe.XMax() / w, safe.YMax() / h});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace engine
