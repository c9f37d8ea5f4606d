#pragma once

#include <string>
#include <vector>

#include "platform/core/Deferred.h"
#include "platform/share/IShareSheet.h"

namespace platform {

// A share sheet that records every intent and answers as scripted on a later frame.
class SimulatedShareSheet : public IShareSheet {
public:
    static constexpr const char* kDefaultStorePagePrefix = "market://details?id=";
    static constexpr const char* kSimulatedTarget = "simulated";

    void Share(const ShareIntent& intent, ResultCallback onResult) override;
    std::string StorePageAddress() const override;

    // Driver.
    const std::vector<ShareIntent>& Intents() const { return intents_; }
    // Later shares end so, after this many frames.
    void SetResult(ShareResult result, int afterFrames = 1);
    void SetStorePagePrefix(std::string prefix) { storePagePrefix_ = std::move(prefix); }

private:
    std::vector<ShareIntent> intents_;
    ShareResult result_ = ShareResult::Shared;
    int resultFrames_ = 1;
    std::string storePagePrefix_ = kDefaultStorePagePrefix;
    Deferred deferred_;
};

}  // namespace platform
