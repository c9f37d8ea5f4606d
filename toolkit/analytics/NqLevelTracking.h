#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "toolkit/analytics/LevelEvent.h"
#include "toolkit/analytics/LevelTrackingMode.h"
#include "toolkit/analytics/LevelTrackingResult.h"

namespace NqToolKit {

// Keeps the record of the level being played; its start and end are sent through the event front.
// The game and the ad front read and write the open record's fields through eventLevelPlay().
class NqLevelTracking : public engine::Component {
public:
    NqLevelTracking();
    ~NqLevelTracking() override;

    // The module's level tracker, registered at its creation; none before the module starts.
    static NqLevelTracking* Instance();

    // Opens a fresh record ("level_" + number, the mode's name, the amounts; -1 = absent) and sends
    // level_start.
    void LogLevelStart(int levelName, LevelTrackingMode levelMode, int resourceAmount, int resourceAmountType2);
    // Closes the record with the result and the play time on game time, sends level_end and opens a fresh
    // record for the ads seen until the next start.
    void LogLevelEnd(LevelTrackingResult result);
    // The same bookkeeping, with the caller's action in place of the event (its errors are dropped).
    void LogCustomLevelStart(int levelName, LevelTrackingMode levelMode, int resourceAmount, int resourceAmountType2,
                             const std::function<void()>& actionLogEvent);
    void LogCustomLevelEnd(LevelTrackingResult result, const std::function<void()>& actionLogEvent);
    void RefreshLevelEvent();
    // A fresh record when none exists and a level was started in this run.
    void RereshLogLevelEvent();

    // The record; none before the first start of the run.
    LevelEvent* eventLevelPlay();
    const LevelEvent* eventLevelPlay() const;
    bool isLoged() const { return isLoged_; }
    double timeStartLevel() const { return timeStartLevel_; }

    // Read when the events are built; each reads its stored flag once, sets it and keeps the value in
    // the record.
    bool isFirstTimeStart();
    bool isFirstTimeEnd();
    // 1 only for a win of a level and mode won before.
    int isWin();
    void isFirstTimeStart(bool value);
    void isFirstTimeEnd(bool value);
    void isWin(int value);

private:
    void Open(int levelName, LevelTrackingMode levelMode, int resourceAmount, int resourceAmountType2);
    // False when no level was started in this run or the record was not opened since the last end.
    bool Close(LevelTrackingResult result);
    std::string FlagKey(const char* suffix) const;

    double timeStartLevel_ = 0;
    bool isLoged_ = false;
    std::optional<LevelEvent> eventLevelPlay_;
};

}  // namespace NqToolKit
