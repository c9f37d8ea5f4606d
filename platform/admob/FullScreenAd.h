#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "platform/admob/AdError.h"
#include "platform/admob/AdValue.h"
#include "platform/admob/ResponseInfo.h"

namespace platform {

// A loaded interstitial, rewarded or app-open ad. Its events are raised on the main thread, on frames
// after the call that caused them; a destroyed ad raises nothing more.
class FullScreenAd {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen };
    using RewardHandler = std::function<void()>;

    virtual ~FullScreenAd() = default;

    virtual Kind GetKind() const = 0;
    // False once shown or destroyed.
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // A rewarded ad: onReward runs when the user has earned the reward.
    virtual void Show(RewardHandler onReward) = 0;
    virtual void Destroy() = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    engine::Event<const AdValue&> OnPaid;
    engine::Event<> OnOpened;
    engine::Event<> OnClosed;
    engine::Event<> OnClicked;
    engine::Event<> OnImpression;
    engine::Event<const AdError&> OnShowFailed;
};

}  // namespace platform
