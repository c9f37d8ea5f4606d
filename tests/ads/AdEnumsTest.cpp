/*
 * Pins texts and integer values of the ads enums, and checks the way back from both. ParseName and
 * FromNumber give an empty optional for input that matches no member, while NameOf still yields
 * text for such a value.
 */
#include <gtest/gtest.h>

#include "ads/settings/BannerType.h"
#include "ads/settings/MobileAdsConstants.h"
#include "ads/settings/MrecPosition.h"
#include "ads/settings/NativeAdComponentType.h"
#include "ads/settings/SupportedAdTypes.h"
#include "ads/settings/SupportedAdvertisers.h"
#include "ads/settings/UserConsent.h"

namespace NqToolKit {
namespace {

TEST(AdEnumsTest, NamesAndNumbersAreTheStoredAndSentOnes) {
    EXPECT_EQ(NameOf(SupportedAdTypes::MREC), "MREC");
    // The numbers are written out, so a member that moves within its enum fails here.
    EXPECT_EQ(static_cast<int>(SupportedAdTypes::AppOpen), 4);
    EXPECT_EQ(NameOf(SupportedAdvertisers::AppLovin), "AppLovin");
    EXPECT_EQ(static_cast<int>(UserConsent::Deny), 2);
    EXPECT_EQ(NameOf(MobileAdsConstants::CcpaConsent), "CcpaConsent");
    EXPECT_EQ(NameOf(MobileAdsConstants::USE_ATT), "USE_ATT");
    EXPECT_EQ(static_cast<int>(MrecPosition::CenterRight), 8);
    EXPECT_EQ(static_cast<int>(NativeAdComponentType::Price), 8);
    EXPECT_EQ(ParseName<BannerType>("SmartBanner"), BannerType::SmartBanner);
    // Matching is case-sensitive: the same word in lower case finds no member.
    EXPECT_EQ(ParseName<BannerType>("smartbanner"), std::nullopt);
    EXPECT_EQ(FromNumber<UserConsent>(1), UserConsent::Accept);
    EXPECT_EQ(FromNumber<UserConsent>(7), std::nullopt);
    // A value outside the enum reads as its number.
    EXPECT_EQ(NameOf(static_cast<BannerType>(9)), "9");
}

}  // namespace
}  // namespace NqToolKit
