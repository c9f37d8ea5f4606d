#pragma once

#include <functional>
#include <string>

#include "platform/share/ShareIntent.h"
#include "platform/share/ShareResult.h"

namespace platform {

// The device's share sheet.
class IShareSheet {
public:
    using ResultCallback = std::function<void(ShareResult result, const std::string& target)>;

    virtual ~IShareSheet() = default;
    // The result comes back on the main thread at a later frame.
    virtual void Share(const ShareIntent& intent, ResultCallback onResult) = 0;
    // The app's page in the platform's app store (the app-details address ending in the app's identifier).
    virtual std::string StorePageAddress() const = 0;
};

}  // namespace platform
