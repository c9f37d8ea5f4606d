/*
 * Narrows a frame to one span of changed rows against a stored copy and updates that copy at once,
 * so a band its caller drops is not reported again.
 */
#include "engine/render/ChangedRows.h"

#include <algorithm>
#include <cstring>

#include "engine/render/SdlSurface.h"

namespace engine {

bool ChangedRows::RowDiffers(const SdlSurface& frame, int y) const {
    const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    return std::memcmp(frame.Row(y), pixels_.data() + at, static_cast<std::size_t>(width_) * sizeof(std::uint32_t)) != 0;
}

ChangedRows::Band ChangedRows::Take(const SdlSurface& frame) {
    if (!frame) return {};
    Band band{0, frame.Height()};
    if (frame.Width() != width_ || frame.Height() != height_) {
        width_ = frame.Width();
        height_ = frame.Height();
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    } else {
        while (band.first < band.end && !RowDiffers(frame, band.first)) ++band.first;
        // Past this return row first is known to differ, so the upward scan stops there at the
        // latest. Changes in rows 10 and 40 of 100 give the band {10, 41}.
        if (band.first == band.end) return {};
        while (!RowDiffers(frame, band.end - 1)) --band.end;
    }
    for (int y = band.first; y < band.end; ++y) {
        std::copy_n(frame.Row(y), width_, pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_));
    }
    return band;
}

void ChangedRows::Forget() {
    // No frame with pixels is 0 by 0, so the next Take skips comparing.
    width_ = 0;
    height_ = 0;
    pixels_.clear();
}

}  // namespace engine
