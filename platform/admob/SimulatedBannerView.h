/*
 * Declares a banner whose state is a handful of flags that loading, showing, hiding and destroying
 * set, and that IsOnScreen combines into one answer. Impressions and clicks both depend on that
 * answer. Deferred steps reach the view through weak references, so it has to be owned by a
 * shared_ptr; without one, a load's result would be dropped.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/admob/AdPosition.h"
#include "platform/admob/AdSize.h"
#include "platform/admob/BannerView.h"
#include "platform/admob/SimulatedAdServer.h"
#include "platform/core/Deferred.h"

namespace platform {

// A banner view of the simulated network: on screen once loaded until hidden; one impression, with
// its paid event, per loaded ad when it is first on screen.
class SimulatedBannerView : public BannerView, public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(std::shared_ptr<SimulatedAdServer> server, std::string adUnitId, AdSize size,
                        AdPosition position, float density);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override { visible_ = false; }
    void Destroy() override;
    // Converts density-independent pixels to screen pixels: a height of 50 at density 3 gives 150.
    // It answers before a load and while hidden too.
    float GetHeightInPixels() const override { return static_cast<float>(size_.heightDp) * density_; }
    std::optional<ResponseInfo> GetResponseInfo() const override;

    // Driver.
    bool IsOnScreen() const { return loaded_ && visible_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    bool IsCollapsible() const { return collapsible_; }
    const AdSize& Size() const { return size_; }
    AdPosition Position() const { return position_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    void UserClicks();

private:
    // Defined in the .cpp file, so only code there can use it.
    template <typename F>
    void Later(F step);
    void Loaded(const LoadScript& script, bool collapsible);
    void RecordImpression();

    std::shared_ptr<SimulatedAdServer> server_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    float density_;
    // Empty until the first successful load, then replaced by each later one.
    std::optional<ResponseInfo> response_;
    bool loaded_ = false;
    // Starts true, so a loaded banner appears without a call to Show.
    bool visible_ = true;
    bool impressed_ = false;
    bool collapsible_ = false;
    bool destroyed_ = false;
    Deferred deferred_;
};

}  // namespace platform
