/*
 * Builds the request for an ad, with the consent strings and, for a banner marked as collapsible,
 * the extras that ask for that form. NewGuid supplies the id that goes with them.
 */
#include "ads/adapters/CustomAdmob.h"

#include <exception>
#include <random>

#include "ads/front/Advertisements.h"

namespace NqToolKit {

namespace {

// A random GUID in its 36-character hyphenated lower-case form.
std::string NewGuid() {
    static std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        int value = digit(device);
        if (i == 12) value = 4;                    // version 4
        // Keeps the low two bits and sets the top one: 13 gives 8 | 1 = 9, so the digit is 8, 9, a
        // or b.
        if (i == 16) value = 8 | (value & 3);      // variant 10xx
        text += hex[value];
    }
    return text;
}

}  // namespace

platform::AdRequest CustomAdmob::CreateRequest(SupportedAdTypes adType) {
    platform::AdRequest request;
    request.AddExtra("npa", consent);
    request.AddExtra("is_designed_for_families", designedForFamilies);
    request.AddExtra("rdp", ccpaConsent);
    if (adType == SupportedAdTypes::Banner && isCallLoadCollapsibleBanner) {
        try {
            const Advertisements& front = Front();
            if (front.CanShowCollapsibleBanner()) {
                request.AddExtra("collapsible", front.adsBannerPosition == BannerPosition::Bottom ? "bottom" : "top");
                // Made once, then sent again with later collapsible requests for as long as UUID
                // is not emptied.
                if (UUID.empty()) UUID = NewGuid();
                request.AddExtra("collapsible_request_id", UUID);
            }
        } catch (const std::exception&) {
            // The request goes out without the collapsible extras.
        }
    }
    // The mark serves one request; a later banner is collapsible if the mark is set again.
    isCallLoadCollapsibleBanner = false;
    return request;
}

}  // namespace NqToolKit
