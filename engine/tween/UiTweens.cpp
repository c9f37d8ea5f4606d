/*
 * Wraps the accessors of interface elements in lambdas and passes them to Tweens::To, which binds
 * the tween to the element and starts it. The lambdas hold plain pointers, so that binding is what
 * ends a tween along with its element. The types of the lambdas and the end value select the To
 * overload.
 */
#include "engine/tween/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tweens::FloatTween UiTweens::Fade(Graphic& target, float alpha, float duration) {
    Graphic* g = &target;
    return Tweens::To(target, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

// Drives the whole Color, alpha included, so end.a must hold the wanted opacity even when only the
// hue should change.
Tweens::ColorTween UiTweens::ColorTo(Graphic& target, const Color& end, float duration) {
    Graphic* g = &target;
    return Tweens::To(target, [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}

// Fades through the group's own alpha and leaves the color of each graphic untouched.
Tweens::FloatTween UiTweens::Fade(CanvasGroup& target, float alpha, float duration) {
    CanvasGroup* group = &target;
    return Tweens::To(target, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
                      duration);
}

// end is passed on as given; no range is enforced here.
Tweens::FloatTween UiTweens::FillAmount(Image& target, float end, float duration) {
    Image* image = &target;
    return Tweens::To(target, [image] { return image->FillAmount(); }, [image](float f) { image->SetFillAmount(f); },
                      end, duration);
}

Tweens::Vector2Tween UiTweens::SizeDelta(RectTransform& target, const Vector2& end, float duration) {
    RectTransform* rect = &target;
    return Tweens::To(target, [rect] { return rect->SizeDelta(); }, [rect](Vector2 s) { rect->SetSizeDelta(s); },
                      end, duration);
}

Tweens::Vector2Tween UiTweens::AnchorPos(RectTransform& target, const Vector2& end, float duration) {
    RectTransform* rect = &target;
    return Tweens::To(target, [rect] { return rect->AnchoredPosition(); },
                      [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, end, duration);
}

// Tweens a single float, so it can overlap AnchorPosY but not AnchorPos, which writes both axes.
Tweens::FloatTween UiTweens::AnchorPosX(RectTransform& target, float end, float duration) {
    RectTransform* rect = &target;
    // y is read at each step, not captured at the start, so a y tween running meanwhile keeps its
    // progress.
    return Tweens::To(target, [rect] { return rect->AnchoredPosition().x; },
                      [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }, end, duration);
}

Tweens::FloatTween UiTweens::AnchorPosY(RectTransform& target, float end, float duration) {
    RectTransform* rect = &target;
    return Tweens::To(target, [rect] { return rect->AnchoredPosition().y; },
                      [rect](float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }, end, duration);
}

}  // namespace engine
