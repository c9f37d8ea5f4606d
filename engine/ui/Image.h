#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture (by name) or, without one, a flat rectangle in its colour. A filled image shows the
// fill amount's share of its width. Without art, a picture is drawn as a placeholder of what it is
// here: a button's face (with its name when nothing is drawn on it), a full-screen backdrop, a small
// squarish icon, a frame for the elements drawn on it, or else a panel with its name.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    static constexpr Vector2 kDefaultNativeSize{100.0f, 100.0f};

    Type type = Type::Simple;

    const std::string& Picture() const { return picture_; }
    // The picture's own size in pixels goes with it, for SetNativeSize.
    void SetPicture(std::string name, Vector2 nativeSize = kDefaultNativeSize);
    const Vector2& NativeSize() const { return nativeSize_; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the picture's native size.
    void SetNativeSize();

    void Draw(UiDrawContext& context) const override;
    bool HidesTarget(const UiDrawContext& context) const override;
    // The placeholder the picture is drawn as, from where it stands; area is its place in the target.
    PictureKind Kind(const UiDrawContext& context, const engine::Rect& area) const;

private:
    std::string picture_;
    Vector2 nativeSize_ = kDefaultNativeSize;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
