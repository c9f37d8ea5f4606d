#pragma once

#include "engine/render/SdlSurface.h"

namespace engine {

// An off-screen target a camera renders into. One may be the active target, which ReadPixels
// copies from.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 0);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }

    // The pixels exist from the first Create (or render) until Release.
    bool Create();
    void Release();
    bool IsCreated() const { return static_cast<bool>(surface_); }
    const SdlSurface& Surface() const { return surface_; }

    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

private:
    int width_;
    int height_;
    int depth_;
    SdlSurface surface_;
};

}  // namespace engine
