/*
 * Fits a picture into an area with one scale for both axes and maps area positions back to picture
 * pixels. The constructor fixes the scale and the viewport, and both mappings rely on them.
 */
#include "engine/device/Letterbox.h"

#include <algorithm>

namespace engine {

namespace {
float Scale(float areaWidth, float areaHeight, float pictureWidth, float pictureHeight) {
    // An empty area or picture gives scale 0, which the mappings test before they divide by it.
    if (pictureWidth <= 0 || pictureHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return 0.0f;
    // The tighter axis decides: 50x50 in 200x100 gives min(4, 2) = 2, so the viewport is 100x100
    // at (50, 0).
    return std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
}
}  // namespace

Letterbox::Letterbox(float areaWidth, float areaHeight, float pictureWidth, float pictureHeight)
    : scale_(Scale(areaWidth, areaHeight, pictureWidth, pictureHeight)) {
    const float width = pictureWidth * scale_;
    const float height = pictureHeight * scale_;
    viewport_ = {(areaWidth - width) * 0.5f, (areaHeight - height) * 0.5f, width, height};
}

std::optional<Vector2> Letterbox::ToPicture(float x, float y) const {
    // The right and bottom edges are excluded, as they would map one past the last pixel.
    if (scale_ <= 0 || x < viewport_.x || y < viewport_.y || x >= viewport_.XMax() || y >= viewport_.YMax()) {
        return std::nullopt;
    }
    return Vector2{(x - viewport_.x) / scale_, (y - viewport_.y) / scale_};
}

Vector2 Letterbox::ToPictureEdge(float x, float y) const {
    if (scale_ <= 0) return {};
    // The outer max keeps the upper bound from falling below 0, which clamp does not allow.
    const float px = std::clamp((x - viewport_.x) / scale_, 0.0f, std::max(0.0f, viewport_.width / scale_ - 1.0f));
    const float py = std::clamp((y - viewport_.y) / scale_, 0.0f, std::max(0.0f, viewport_.height / scale_ - 1.0f));
    return {px, py};
}

Vector2 Letterbox::FitSize(float areaWidth, float areaHeight, float pictureWidth, float pictureHeight) {
    const float scale = std::min(1.0f, Scale(areaWidth, areaHeight, pictureWidth, pictureHeight));
    return {pictureWidth * scale, pictureHeight * scale};
}

}  // namespace engine
