/*
 * Follows one level at a time through an optional record: a start replaces it and notes the game
 * time, an end fills in result and play time, the event goes out, and a blank record takes its
 * place. The blank one has no level name, which is how a second end is recognised. The first-time
 * and win getters consult stored flags keyed by level and mode, then copy the answer into the
 * record. Without an event front, or when it throws, the record still moves on.
 */
#include "toolkit/analytics/NqLevelTracking.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "toolkit/analytics/FirstTimeFlag.h"
#include "toolkit/analytics/NqAnalytics.h"

namespace NqToolKit {

namespace {

NqLevelTracking* registered = nullptr;

// A failing event never disturbs the level's bookkeeping.
void Guarded(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (...) {
    }
}

void WithFront(void (NqAnalytics::*event)(NqLevelTracking&), NqLevelTracking& tracking) {
    if (auto* front = NqAnalytics::Instance()) Guarded([&] { (front->*event)(tracking); });
}

}  // namespace

NqLevelTracking::NqLevelTracking() {
    // The first tracker created keeps the slot; a later one is not registered and leaves the slot
    // alone when destroyed.
    if (!registered) registered = this;
}

NqLevelTracking::~NqLevelTracking() {
    if (registered == this) registered = nullptr;
}

NqLevelTracking* NqLevelTracking::Instance() { return registered; }

void NqLevelTracking::LogLevelStart(int levelName, LevelTrackingMode levelMode, int resourceAmount,
                                    int resourceAmountType2) {
    Open(levelName, levelMode, resourceAmount, resourceAmountType2);
    WithFront(&NqAnalytics::LevelStartEvent, *this);
}

void NqLevelTracking::LogLevelEnd(LevelTrackingResult result) {
    if (!Close(result)) return;
    // The event must go out before the refresh, because the front is handed this tracker and the
    // refresh wipes the result and play time.
    WithFront(&NqAnalytics::LevelEndEvent, *this);
    RefreshLevelEvent();
}

void NqLevelTracking::LogCustomLevelStart(int levelName, LevelTrackingMode levelMode, int resourceAmount,
                                          int resourceAmountType2, const std::function<void()>& actionLogEvent) {
    Open(levelName, levelMode, resourceAmount, resourceAmountType2);
    Guarded(actionLogEvent);
}

void NqLevelTracking::LogCustomLevelEnd(LevelTrackingResult result, const std::function<void()>& actionLogEvent) {
    if (!Close(result)) return;
    Guarded(actionLogEvent);
    RefreshLevelEvent();
}

void NqLevelTracking::RefreshLevelEvent() { eventLevelPlay_.emplace(); }

void NqLevelTracking::RereshLogLevelEvent() {
    if (!eventLevelPlay_ && isLoged_) RefreshLevelEvent();
}

LevelEvent* NqLevelTracking::eventLevelPlay() { return eventLevelPlay_ ? &*eventLevelPlay_ : nullptr; }

const LevelEvent* NqLevelTracking::eventLevelPlay() const { return eventLevelPlay_ ? &*eventLevelPlay_ : nullptr; }

bool NqLevelTracking::isFirstTimeStart() {
    if (!eventLevelPlay_) return false;
    // Each call takes the flag again and overwrites the field, so a second call for the same
    // record can replace the first answer.
    eventLevelPlay_->isFirstTimeStart = FirstTimeFlag::Take(FlagKey("FirstTimeStart"));
    return eventLevelPlay_->isFirstTimeStart;
}

bool NqLevelTracking::isFirstTimeEnd() {
    if (!eventLevelPlay_) return false;
    eventLevelPlay_->isFirstTimeEnd = FirstTimeFlag::Take(FlagKey("FirstTimeEnd"));
    return eventLevelPlay_->isFirstTimeEnd;
}

int NqLevelTracking::isWin() {
    if (!eventLevelPlay_) return 0;
    // A loss never touches the flag, because && stops before Take. A first win gives 0 and sets
    // the flag; the next win of that level and mode gives 1.
    const bool won = eventLevelPlay_->result != 0;
    // The first win of a level and mode only sets its flag.
    const bool wonBefore = won && !FirstTimeFlag::Take(FlagKey("result"));
    eventLevelPlay_->isWin = wonBefore ? 1 : 0;
    return eventLevelPlay_->isWin;
}

void NqLevelTracking::isFirstTimeStart(bool value) {
    if (eventLevelPlay_) eventLevelPlay_->isFirstTimeStart = value;
}

void NqLevelTracking::isFirstTimeEnd(bool value) {
    if (eventLevelPlay_) eventLevelPlay_->isFirstTimeEnd = value;
}

void NqLevelTracking::isWin(int value) {
    if (eventLevelPlay_) eventLevelPlay_->isWin = value;
}

void NqLevelTracking::Open(int levelName, LevelTrackingMode levelMode, int resourceAmount, int resourceAmountType2) {
    isLoged_ = true;
    // A level still open loses its record here, without an end event.
    eventLevelPlay_.emplace();
    timeStartLevel_ = engine::Time::GameTimeExact();
    // 12 gives "level_12". The stored flag keys start with this text, so another format would no
    // longer find the flags already set.
    eventLevelPlay_->levelName = "level_" + std::to_string(levelName);
    eventLevelPlay_->levelMode = NameOf(levelMode);
    eventLevelPlay_->resourceAmount = resourceAmount;
    eventLevelPlay_->resourceAmountType2 = resourceAmountType2;
}

bool NqLevelTracking::Close(LevelTrackingResult result) {
    if (!eventLevelPlay_) return false;
    if (eventLevelPlay_->levelName.empty()) {
        // Ended twice: the fresh record names no level, so there is nothing to report.
        engine::Log::Warning("[NqLevelTracking] Level end without a started level is ignored");
        return false;
    }
    eventLevelPlay_->result = static_cast<int>(result);
    const double played = engine::Time::GameTimeExact() - timeStartLevel_;
    // The fraction is cut off, 95.7 giving 95; a clock that went back gives 0 and not a negative
    // time.
    eventLevelPlay_->playTime = played > 0 ? static_cast<int>(played) : 0;
    return true;
}

std::string NqLevelTracking::FlagKey(const char* suffix) const {
    // Dereferences the record unchecked, so callers must test it first.
    return eventLevelPlay_->levelName + eventLevelPlay_->levelMode + suffix;
}

}  // namespace NqToolKit
