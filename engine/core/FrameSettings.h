#pragma once

namespace engine {

// Frame-rate, vertical-sync and screen-sleep settings, as the game sets them.
struct FrameSettings {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = kSystemSleepSetting;
};

}  // namespace engine
