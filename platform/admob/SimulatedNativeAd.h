#pragma once

#include <map>
#include <memory>

#include "platform/admob/NativeAd.h"
#include "platform/admob/NativeAdHandlers.h"
#include "platform/admob/NativeContent.h"

namespace platform {

// A native ad of the simulated network; the driver taps it as the user would.
class SimulatedNativeAd : public NativeAd {
public:
    SimulatedNativeAd(NativeContent content, ResponseInfo response, NativeAdHandlers handlers);

    std::string GetIconTexture() const override { return content_.iconTexture; }
    std::string GetAdChoicesLogoTexture() const override { return content_.adChoicesTexture; }
    std::vector<std::string> GetImageTextures() const override { return content_.imageTextures; }
    std::string GetHeadlineText() const override { return content_.headline; }
    std::string GetBodyText() const override { return content_.body; }
    std::string GetCallToActionText() const override { return content_.callToAction; }
    std::string GetAdvertiserText() const override { return content_.advertiser; }
    std::string GetStore() const override { return content_.store; }
    std::string GetPrice() const override { return content_.price; }
    double GetStarRating() const override { return content_.starRating; }
    std::optional<ResponseInfo> GetResponseInfo() const override { return response_; }
    bool Register(Part part, engine::GameObject& view) override;
    bool RegisterImages(const std::vector<engine::GameObject*>& views) override;

    // Driver.
    int RegisteredCount() const { return static_cast<int>(registered_.size()); }
    bool IsRegistered(Part part) const { return registered_.count(part) != 0; }
    // A tap on a registered view: clicked, the ad opens, and the user comes back.
    void UserTaps();

private:
    NativeContent content_;
    ResponseInfo response_;
    NativeAdHandlers handlers_;
    std::map<Part, int> registered_;  // part -> number of views
};

}  // namespace platform
