#include "engine/ui/Image.h"

#include <algorithm>
#include <utility>

#include "engine/render/RenderContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void Image::SetPicture(std::string name, Vector2 nativeSize) {
    picture_ = std::move(name);
    nativeSize_ = nativeSize;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!rect || picture_.empty()) return;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, nativeSize_.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, nativeSize_.y);
}

void Image::Draw(UiDrawContext& context) const {
    const RectTransform* rect = Rect();
    if (!rect) return;
    const engine::Rect area = context.ToTarget(*rect);
    const float fill = type == Type::Filled ? fillAmount_ : 1.0f;
    if (picture_.empty()) {
        context.Target().FillRect({area.x, area.y, area.width * fill, area.height}, context.Tinted(color));
    } else {
        context.Target().DrawPicture(picture_, area, context.Tinted(color), fill);
    }
}

}  // namespace engine
