#include "ads/settings/AdvertiserSettings.h"

#include "toolkit/common/JsonFields.h"

namespace NqToolKit {

AdvertiserSettings AdvertiserSettings::FromJson(const JsonFields& fields) {
    AdvertiserSettings result;
    fields.ReadEnum("advertiser", result.advertiser);
    fields.Read("useSDK", result.useSDK);
    fields.Read("useGDPR", result.useGDPR);
    fields.Read("preprocessorDirective", result.preprocessorDirective);
    fields.Read("sdkLink", result.sdkLink);
    fields.ReadEach("platformSettings", [&result](const JsonFields& row) {
        result.platformSettings.push_back(PlatformSettings::FromJson(row));
    });
    return result;
}

}  // namespace NqToolKit
