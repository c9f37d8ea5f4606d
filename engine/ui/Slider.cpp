/*
 * Keeps a value within a range and mirrors it in the fill rectangle's anchors. Changes of range,
 * whole-number mode, normalized value and taps all go through SetValue, which clamps, updates the
 * fill and then notifies listeners if the stored value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float Slider::Clamped(float value) const {
    const float clamped = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    const float previous = value_;
    SetValueWithoutNotify(value);
    if (value_ != previous) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
    UpdateFill();
}

// An empty range reads as 0 instead of dividing by zero.
float Slider::NormalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * normalized); }

void Slider::UpdateFill() const {
    if (!fillRect) return;
    fillRect->SetAnchors({0, 0}, {NormalizedValue(), 1});
    // Zero size delta and offset leave exactly the anchored share: 3 in a range of 2 to 6 fills
    // the left quarter.
    fillRect->SetSizeDelta({0, 0});
    fillRect->SetAnchoredPosition({0, 0});
}

void Slider::OnTap(const Vector2& world) {
    const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
    if (!rect) return;
    const Rect local = rect->GetRect();
    if (local.width <= 0) return;
    // Measured from the left edge: local x 50 in a rectangle that starts at -100 and is 200 wide
    // gives 0.75.
    SetNormalizedValue(std::clamp((rect->InverseTransformPoint(world).x - local.x) / local.width, 0.0f, 1.0f));
}

}  // namespace engine
