#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// A picture of fixed size shown as large as it fits inside an area, the same aspect, centred with
// bars on the sides it does not fill (pixel positions from the top left).
class Letterbox {
public:
    Letterbox(float areaWidth, float areaHeight, float pictureWidth, float pictureHeight);

    // Where the picture is drawn in the area.
    const Rect& Viewport() const { return viewport_; }
    // The picture pixel under an area position; none on the bars.
    std::optional<Vector2> ToPicture(float x, float y) const;
    // The picture pixel under an area position, or the nearest one on the picture's edge when the
    // position is on a bar or outside (a drag that leaves the picture).
    Vector2 ToPictureEdge(float x, float y) const;
    // The largest picture size of the same aspect inside the area, never larger than the picture.
    static Vector2 FitSize(float areaWidth, float areaHeight, float pictureWidth, float pictureHeight);

private:
    Rect viewport_;
    float scale_ = 1.0f;
};

}  // namespace engine
