#pragma once

#include <string>

// The ad and analytics calls of the find-opponent screen.
class IFindOpponentServices {
public:
    virtual ~IFindOpponentServices() = default;
    virtual void Funnel(const std::string& checkpoint) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBannerCollap() = 0;
};
