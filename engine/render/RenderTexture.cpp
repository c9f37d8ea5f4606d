/*
 * Holds an off-screen surface made on demand, and one process-wide pointer to the active target,
 * which owns nothing. Sizes below 1 are raised, so 0 by 64 becomes 1 by 64.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include "engine/service/PersistentState.h"

namespace engine {

namespace {
RenderTexture* gActive = nullptr;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth) {}

RenderTexture::~RenderTexture() {
    // Keeps Active() from pointing at a destroyed target.
    if (gActive == this) gActive = nullptr;
}

// Calling again keeps the pixels already drawn; only a new surface is zeroed.
bool RenderTexture::Create() {
    if (!surface_) {
        surface_ = SdlSurface(width_, height_);
        surface_.Fill(0);
    }
    return IsCreated();
}

void RenderTexture::Release() { surface_ = SdlSurface(); }

RenderTexture* RenderTexture::Active() { return gActive; }

void RenderTexture::SetActive(RenderTexture* texture) { gActive = texture; }

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("RenderTexture", [] { engine::RenderTexture::SetActive(nullptr); });
}  // namespace
