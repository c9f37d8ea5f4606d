#pragma once

#include <string>
#include <vector>

// The content of one native ad. Pictures are named, as the renderer draws a picture from its name.
struct NativeAdData {
    std::string IconTexture;
    std::string IconAdChoicesTexture;
    std::vector<std::string> ImageTextures;
    std::string HeadlineText;
    std::string BodyText;
    std::string CallToActionText;
    std::string AdvertiserText;
    std::string Store;
    double StarRating = 0;
};
