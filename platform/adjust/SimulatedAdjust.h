#pragma once

#include <string>

#include "platform/adjust/IAdjust.h"

namespace platform {

// Records the start, every event and every revenue report in the event log as service "adjust".
class SimulatedAdjust : public IAdjust {
public:
    static constexpr const char* SERVICE = "adjust";

    void Start(const AdjustConfig& config) override;
    void TrackEvent(const AdjustEvent& event) override;
    void TrackAdRevenue(const AdjustAdRevenue& revenue) override;

    bool IsStarted() const { return started_; }
    const std::string& Environment() const { return environment_; }

private:
    bool started_ = false;
    std::string environment_;
    // Kept for the session it identifies; written nowhere.
    std::string appToken_;
};

}  // namespace platform
