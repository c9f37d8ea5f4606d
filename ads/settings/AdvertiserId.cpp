#include "ads/settings/AdvertiserId.h"

#include "toolkit/common/JsonFields.h"

namespace NqToolKit {

AdvertiserId AdvertiserId::FromJson(const JsonFields& fields) {
    AdvertiserId result;
    fields.Read("id", result.id);
    fields.Read("displayName", result.displayName);
    fields.Read("notRequired", result.notRequired);
    return result;
}

}  // namespace NqToolKit
