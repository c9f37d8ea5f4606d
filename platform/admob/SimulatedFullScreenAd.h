/*
 * Declares a single-use full-screen ad, with the game's calls on one side and the simulated user's
 * on the other. The user's actions take effect only while onScreen_ is true, except Pay, which
 * raises the paid event in any state.
 */
#pragma once

#include <memory>

#include "platform/admob/FullScreenAd.h"
#include "platform/admob/ShowScript.h"
#include "platform/core/Deferred.h"
#include "platform/core/FullScreenSlot.h"

namespace platform {

// A full-screen ad of the simulated network; the driver plays the user's side through it.
class SimulatedFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    SimulatedFullScreenAd(Kind kind, ResponseInfo response, AdValue paid, ShowScript show);

    Kind GetKind() const override { return kind_; }
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show() override;
    void Show(RewardHandler onReward) override;
    void Destroy() override;
    std::optional<ResponseInfo> GetResponseInfo() const override;

    // Driver: the user's side while the ad is on screen.
    bool IsOnScreen() const { return onScreen_; }
    bool IsDestroyed() const { return destroyed_; }
    void UserClicks();
    void UserEarnsReward();
    void UserCloses();
    void Pay(const AdValue& value);

private:
    template <typename F>
    void Later(int frames, F step);
    void Open();
    void FailShow(AdError error);
    void FinishWatch();

    Kind kind_;
    ResponseInfo response_;
    AdValue paid_;
    ShowScript script_;
    RewardHandler onReward_;
    // Set when a show gets the slot, some frames before the ad opens, and not reset afterwards, so
    // a second Show in between is refused.
    bool shown_ = false;
    bool onScreen_ = false;
    bool rewarded_ = false;
    bool destroyed_ = false;
    // The claim on the shared full-screen slot, held from Show until the close, a scripted
    // failure, or a Destroy before opening.
    FullScreenSlot::Hold screen_;
    Deferred deferred_;
};

}  // namespace platform
