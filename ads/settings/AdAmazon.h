#pragma once

#include <string>

namespace NqToolKit {

class JsonFields;

// Defaults of the Amazon ad service; no network of this build reads them.
class AdAmazon {
public:
    static AdAmazon FromJson(const JsonFields& fields);

    bool use_inter_static = true;
    std::string sdk_key;
    std::string banner_tablet_id;
    std::string banner_mobile_id;
    std::string inter_static_id;
    std::string inter_video_id;
    std::string rewarded_id;
};

}  // namespace NqToolKit
