#pragma once

#include <string>
#include <vector>

namespace engine {

class Renderer;

// Pictures of the frame wanted at given times: each is written as a PNG once, from the first frame
// rendered at or after its time.
class ScreenshotSchedule {
public:
    struct Shot {
        double atSeconds;
        std::string file;
    };

    explicit ScreenshotSchedule(std::vector<Shot> shots = {});

    // Writes the shots that are due at this time from the renderer's last frame.
    void Check(double seconds, const Renderer& renderer);
    // Whether a shot is due by this time (its frame must be drawn).
    bool DueBy(double seconds) const;
    // Logs the shots that never came due.
    void ReportMissed(double endSeconds) const;
    bool Done() const { return pending_.empty(); }
    // Every shot came due and was written.
    bool AllWritten() const { return pending_.empty() && failed_ == 0; }

private:
    std::vector<Shot> pending_;
    int failed_ = 0;
};

}  // namespace engine
