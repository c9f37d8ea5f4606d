/*
 * Runs a full-screen ad through one showing: Show claims the device's single full-screen slot,
 * Open raises the impression, opened and paid events, and UserCloses gives the slot back and
 * raises the closed event. The show script decides whether opening fails, and whether the ad
 * closes by itself or waits for the driver. Automatic closing goes through the same
 * UserEarnsReward and UserCloses that the driver calls, so both ways keep the same rules.
 */
#include "platform/admob/SimulatedFullScreenAd.h"

#include "platform/core/FullScreenSlot.h"

namespace platform {

SimulatedFullScreenAd::SimulatedFullScreenAd(Kind kind, ResponseInfo response, AdValue paid, ShowScript show)
    : kind_(kind), response_(std::move(response)), paid_(std::move(paid)), script_(std::move(show)) {}

void SimulatedFullScreenAd::Destroy() {
    destroyed_ = true;
    // One destroyed before it opened never will; one on screen stays until closed.
    if (!onScreen_) screen_.reset();
}

template <typename F>
void SimulatedFullScreenAd::Later(int frames, F step) {
    // The ad stays alive while its event runs, even when a listener lets go of it.
    deferred_.AfterFrames(frames, [weak = weak_from_this(), step] {
        if (const auto self = weak.lock(); self && !self->destroyed_) step(*self);
    });
}

void SimulatedFullScreenAd::Show() { Show(RewardHandler{}); }

void SimulatedFullScreenAd::Show(RewardHandler onReward) {
    if (!CanShowAd()) {
        FailShow({"com.vestique.ads", shown_ ? AdError::AD_REUSED : AdError::NOT_READY,
                  shown_ ? "The ad has already been shown." : "The ad is not ready.", {}});
        return;
    }
    // The device shows one full-screen ad at a time, whichever network's.
    screen_ = FullScreenSlot::Current().Take();
    if (!screen_) {
        FailShow({"com.vestique.ads", AdError::FULL_SCREEN_AD_SHOWING, "Another full-screen ad is already showing.", {}});
        return;
    }
    // Set only once the slot is held: an ad turned away by a busy screen can be shown later, while
    // one whose script fails is used up.
    shown_ = true;
    onReward_ = std::move(onReward);
    if (script_.fails) {
        Later(script_.openAfterFrames, [](SimulatedFullScreenAd& ad) {
            // Give the slot back before the event, so that a listener can show another ad at once.
            ad.screen_.reset();
            AdError error = ad.script_.error;
            error.response = ad.response_;
            ad.OnShowFailed.Invoke(error);
        });
        return;
    }
    Later(script_.openAfterFrames, [](SimulatedFullScreenAd& ad) { ad.Open(); });
}

void SimulatedFullScreenAd::FailShow(AdError error) {
    // The error names the response of this ad, so a listener can tell which load it came from.
    error.response = response_;
    Later(1, [error](SimulatedFullScreenAd& ad) { ad.OnShowFailed.Invoke(error); });
}

void SimulatedFullScreenAd::Open() {
    onScreen_ = true;
    OnImpression.Invoke();
    OnOpened.Invoke();
    if (script_.pays) OnPaid.Invoke(paid_);
    // Without autoClose the ad stays open until the driver calls UserCloses.
    if (!script_.autoClose) return;
    // With no watch time the reward and the close follow within this same call, after the opening
    // events.
    if (script_.watchSeconds <= 0) {
        FinishWatch();
        return;
    }
    deferred_.AfterRealSeconds(script_.watchSeconds, [weak = weak_from_this()] {
        if (const auto self = weak.lock(); self && !self->destroyed_) self->FinishWatch();
    });
}

void SimulatedFullScreenAd::FinishWatch() {
    // The reward has to come before the close, because UserEarnsReward does nothing once onScreen_
    // is false.
    if (script_.earnsReward) UserEarnsReward();
    UserCloses();
}

std::optional<ResponseInfo> SimulatedFullScreenAd::GetResponseInfo() const {
    if (destroyed_) return std::nullopt;
    return response_;
}

void SimulatedFullScreenAd::UserClicks() {
    if (onScreen_) OnClicked.Invoke();
}

void SimulatedFullScreenAd::UserEarnsReward() {
    // The reward is given at most once per ad, and only to the rewarded kind, whatever handler was
    // passed to Show.
    if (!onScreen_ || rewarded_ || kind_ != Kind::Rewarded) return;
    rewarded_ = true;
    if (onReward_) onReward_();
}

void SimulatedFullScreenAd::UserCloses() {
    if (!onScreen_) return;
    onScreen_ = false;
    // Free before the listeners, so that a show they ask for is served.
    screen_.reset();
    // A closed listener may drop the last outside reference; this one keeps the ad alive until
    // Invoke returns.
    const auto keep = shared_from_this();
    OnClosed.Invoke();
}

void SimulatedFullScreenAd::Pay(const AdValue& value) { OnPaid.Invoke(value); }

}  // namespace platform
