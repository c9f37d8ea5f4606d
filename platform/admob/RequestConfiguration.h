#pragma once

#include <string>
#include <vector>

namespace platform {

// Settings that apply to every later ad request.
struct RequestConfiguration {
    enum class ContentRating { Unspecified, G, PG, T, MA };
    enum class Tag { Unspecified, True, False };

    ContentRating maxAdContentRating = ContentRating::Unspecified;
    Tag tagForChildDirectedTreatment = Tag::Unspecified;
    Tag tagForUnderAgeOfConsent = Tag::Unspecified;
    std::vector<std::string> testDeviceIds;
};

}  // namespace platform
