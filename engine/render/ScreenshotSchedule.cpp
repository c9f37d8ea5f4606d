/*
 * Keeps the wanted shots sorted by time and takes them from the front as the clock passed to Check
 * moves on. A shot leaves the list once tried, whether or not its file was written; what remains
 * at the end is logged by ReportMissed.
 */
#include "engine/render/ScreenshotSchedule.h"

#include <algorithm>
#include <charconv>

#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

std::string Seconds(double seconds) {
    // Written the same under any locale.
    char text[32];
    // to_chars adds no terminator, so the string ends at the returned pointer.
    const auto written = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 2);
    return std::string(text, written.ec == std::errc{} ? written.ptr : text) + " s";
}

}  // namespace

ScreenshotSchedule::ScreenshotSchedule(std::vector<Shot> shots) : pending_(std::move(shots)) {
    // DueBy looks at the front alone, so the earliest must be there; equal times keep their given
    // order.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Shot& a, const Shot& b) { return a.atSeconds < b.atSeconds; });
}

bool ScreenshotSchedule::DueBy(double seconds) const {
    // A tiny slack, so a shot at 1 s is taken on the 60th frame of 1/60 s despite rounding.
    return !pending_.empty() && pending_.front().atSeconds <= seconds + 1e-6;
}

void ScreenshotSchedule::Check(double seconds, const Renderer& renderer) {
    // Without a frame the shots stay pending for a later call.
    if (!DueBy(seconds) || !renderer.Frame()) return;
    // One capture serves all shots due now.
    const Texture2D frame = renderer.CaptureFrame();
    while (DueBy(seconds)) {
        const Shot& shot = pending_.front();
        if (PngFile::Write(shot.file, frame)) {
            Log::Info("Screenshot at " + Seconds(seconds) + " written to " + shot.file);
        } else {
            ++failed_;
        }
        // Erased last, because shot refers to this element.
        pending_.erase(pending_.begin());
    }
}

void ScreenshotSchedule::ReportMissed(double endSeconds) const {
    for (const Shot& shot : pending_) {
        Log::Warning("Screenshot at " + Seconds(shot.atSeconds) + " not taken: the run ended at " + Seconds(endSeconds) +
                     " (" + shot.file + ")");
    }
}

}  // namespace engine
