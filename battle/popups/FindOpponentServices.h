#pragma once

#include "battle/popups/IFindOpponentServices.h"

// The game's own services: the funnel of the analytics front, the banner of the ad bridge and the
// collapsible banner of the ad front. A service not up yet is skipped.
class FindOpponentServices : public IFindOpponentServices {
public:
    void Funnel(const std::string& checkpoint) override;
    void HideBanner() override;
    void ShowBannerCollap() override;

    static FindOpponentServices& Shared();
};
