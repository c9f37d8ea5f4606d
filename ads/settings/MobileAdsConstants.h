#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// The first two names are the stored consent keys; the others name build switches of the module.
enum class MobileAdsConstants {
    UserConsent = 0,
    CcpaConsent = 1,
    USE_ADMOB = 2,
    USE_NATIVE_AD = 3,
    USE_MREC_AD = 4,
    USE_AMAZON_AD = 5,
    USE_APPLOVIN = 6,
    USE_ATT = 7,
};

constexpr auto EnumNamesOf(MobileAdsConstants) {
    using E = MobileAdsConstants;
    return std::array<NqToolKit::EnumName<E>, 8>{{
        {E::UserConsent, "UserConsent"},
        {E::CcpaConsent, "CcpaConsent"},
        {E::USE_ADMOB, "USE_ADMOB"},
        {E::USE_NATIVE_AD, "USE_NATIVE_AD"},
        {E::USE_MREC_AD, "USE_MREC_AD"},
        {E::USE_AMAZON_AD, "USE_AMAZON_AD"},
        {E::USE_APPLOVIN, "USE_APPLOVIN"},
        {E::USE_ATT, "USE_ATT"},
    }};
}

}  // namespace NqToolKit
