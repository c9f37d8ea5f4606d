#pragma once

#include <string>
#include <vector>

#include "foundation/content/ContentSet.h"

// Every skeleton skin and animation name that the content puts on the doll, sorted and without
// repeats, so the doll's skeleton data can be checked against it. Empty names and names that
// contain "default" show nothing and are left out.
class SkeletonNameList {
public:
    static const char* const UnderWareTop;
    static const char* const UnderWareBot;

    static std::vector<std::string> Skins(const ContentSet& content);
    static std::vector<std::string> Animations(const ContentSet& content);
};
