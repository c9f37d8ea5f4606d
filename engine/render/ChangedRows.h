#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class SdlSurface;

// The band of rows in which each frame differs from the one sent before it, so a window can send only
// those rows to the display. It keeps its own copy of the last frame's pixels.
class ChangedRows {
public:
    struct Band {
        int first = 0;
        int end = 0;  // one past the last changed row
        bool Empty() const { return end <= first; }
        int Height() const { return end - first; }
    };

    // Compares frame with the last one taken (every row differs from none, or from one of another size),
    // keeps its pixels and returns the rows that changed.
    Band Take(const SdlSurface& frame);
    // The next frame counts as wholly changed.
    void Forget();

private:
    bool RowDiffers(const SdlSurface& frame, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
