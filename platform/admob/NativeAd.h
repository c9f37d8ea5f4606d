#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/admob/ResponseInfo.h"

namespace engine {
class GameObject;
}

namespace platform {

// A loaded native ad: its assets, and the views that show them. Pictures are named, as the renderer
// draws a picture from its name.
class NativeAd {
public:
    enum class Part { Image, Icon, AdChoices, Headline, Body, Advertiser, CallToAction, Store, Price };

    virtual ~NativeAd() = default;

    virtual std::string GetIconTexture() const = 0;
    virtual std::string GetAdChoicesLogoTexture() const = 0;
    virtual std::vector<std::string> GetImageTextures() const = 0;
    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetBodyText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    virtual std::string GetAdvertiserText() const = 0;
    virtual std::string GetStore() const = 0;
    virtual std::string GetPrice() const = 0;
    virtual double GetStarRating() const = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    // The view becomes the clickable view of that part; false when it cannot be registered.
    virtual bool Register(Part part, engine::GameObject& view) = 0;
    // Several views as the ad's images.
    virtual bool RegisterImages(const std::vector<engine::GameObject*>& views) = 0;
};

}  // namespace platform
