/*
 * Fills an Amazon settings object from JSON, starting from the class defaults; each key is spelled
 * exactly like its field, so renaming a key here means renaming it in the stored settings too.
 */
#include "ads/settings/AdAmazon.h"

#include "toolkit/common/JsonFields.h"

namespace NqToolKit {

AdAmazon AdAmazon::FromJson(const JsonFields& fields) {
    AdAmazon result;
    fields.Read("use_inter_static", result.use_inter_static);
    fields.Read("sdk_key", result.sdk_key);
    fields.Read("banner_tablet_id", result.banner_tablet_id);
    fields.Read("banner_mobile_id", result.banner_mobile_id);
    fields.Read("inter_static_id", result.inter_static_id);
    fields.Read("inter_video_id", result.inter_video_id);
    fields.Read("rewarded_id", result.rewarded_id);
    return result;
}

}  // namespace NqToolKit
