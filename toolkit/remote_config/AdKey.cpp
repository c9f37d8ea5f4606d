/*
 * Turns the JSON text of a remote ad key into optional unit ids. Members with other names are
 * ignored, and one bad member rejects the whole key.
 */
#include "toolkit/remote_config/AdKey.h"

#include <stdexcept>

#include "engine/json/BoundedJson.h"

namespace NqToolKit {

namespace {

void ReadMember(const nlohmann::json& object, const char* name, std::optional<std::string>& out) {
    const auto it = object.find(name);
    // A JSON null counts as absent, so the id stays unset.
    if (it == object.end() || it->is_null()) return;
    // A number such as 123 is refused rather than converted; the message names the member.
    if (!it->is_string()) throw std::invalid_argument(std::string("Ad key member ") + name + " is not a text");
    out = it->get<std::string>();
}

}  // namespace

AdKey AdKey::Parse(const std::string& text) {
    const nlohmann::json object = engine::BoundedJson::Parse(text);
    if (object.is_discarded() || !object.is_object()) throw std::invalid_argument("Ad key is not a JSON object");
    AdKey key;
    ReadMember(object, "banner_id", key.banner_id);
    ReadMember(object, "interstitial_id", key.interstitial_id);
    ReadMember(object, "rewarded_id", key.rewarded_id);
    ReadMember(object, "app_open_id", key.app_open_id);
    ReadMember(object, "native_id", key.native_id);
    ReadMember(object, "mrec_id", key.mrec_id);
    return key;
}

}  // namespace NqToolKit
