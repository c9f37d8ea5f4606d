#pragma once

#include "ads/settings/SupportedAdTypes.h"

namespace NqToolKit {

class JsonFields;

// Where one ad type stands in the network order: 0 turns the type off for the network, otherwise
// lower comes first.
class AdTypeSettings {
public:
    AdTypeSettings() = default;
    explicit AdTypeSettings(SupportedAdTypes adType) : adType(adType) {}
    AdTypeSettings(const AdTypeSettings& other) = default;

    static AdTypeSettings FromJson(const JsonFields& fields);

    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

    SupportedAdTypes adType = SupportedAdTypes::None;
    int order = 0;
};

}  // namespace NqToolKit
