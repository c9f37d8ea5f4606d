/*
 * Declares shorthands that each return the typed handle from Tweens, already started, so callers
 * can chain settings or keep it to kill the tween later.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Forward declarations suffice for reference parameters; the source file includes the full types,
// which it needs to call members and convert to Object.
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface elements, bound to the element.
class UiTweens {
public:
    // Images, labels and every other graphic.
    static Tweens::FloatTween Fade(Graphic& target, float alpha, float duration);
    static Tweens::ColorTween ColorTo(Graphic& target, const Color& end, float duration);
    // Chosen by the argument's static type, as the Graphic overload shares its name.
    static Tweens::FloatTween Fade(CanvasGroup& target, float alpha, float duration);
    static Tweens::FloatTween FillAmount(Image& target, float end, float duration);
    static Tweens::Vector2Tween SizeDelta(RectTransform& target, const Vector2& end, float duration);
    static Tweens::Vector2Tween AnchorPos(RectTransform& target, const Vector2& end, float duration);
    static Tweens::FloatTween AnchorPosX(RectTransform& target, float end, float duration);
    static Tweens::FloatTween AnchorPosY(RectTransform& target, float end, float duration);
};

}  // namespace engine
