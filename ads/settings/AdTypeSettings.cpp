#include "ads/settings/AdTypeSettings.h"

#include "toolkit/common/JsonFields.h"

namespace NqToolKit {

AdTypeSettings AdTypeSettings::FromJson(const JsonFields& fields) {
    AdTypeSettings result;
    fields.ReadEnum("adType", result.adType);
    fields.Read("order", result.order);
    return result;
}

}  // namespace NqToolKit
