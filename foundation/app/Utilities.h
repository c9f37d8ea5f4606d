#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// Camera captures into textures, and small helpers around them.
class Utilities {
public:
    using TextureCallback = std::function<void(engine::Texture2D texture)>;

    // Renders the camera once into a new picture of the safe area's height and two thirds of it as
    // width (a 2:3 portrait), then hands the picture over. The render target is released at once.
    static void CameraCapture(engine::Camera& cam, engine::RectTransform* decoreView, const TextureCallback& onCompleted);
    static void ScreenShot(engine::Camera& cam, engine::RectTransform* decoreView, const TextureCallback& onCompleted);
    static void SetAndStretchToParentSize(engine::RectTransform& mRect, engine::RectTransform& parent);
    // Year, month and day as plain numbers without separators or leading zeros.
    static std::string GetTodayString();

private:
    static engine::Texture2D RenderToTexture(engine::Camera& cam);
};
