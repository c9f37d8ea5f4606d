/*
 * Fetches one array field of a JSON asset and turns any missing or misshapen input into an empty
 * array, so callers can loop over the result without checking.
 */
#include "foundation/app/AudioLibraryData.h"

#include "engine/resources/Resources.h"

nlohmann::json AudioLibraryData::Groups(const std::string& resourcePath, const std::string& field) {
    const auto asset = engine::Resources::Load(resourcePath);
    if (!asset || !asset->is_object() || !asset->contains(field) || !(*asset)[field].is_array()) {
        engine::Log::Error("No " + field + " in the audio library asset " + resourcePath);
        return nlohmann::json::array();
    }
    return (*asset)[field];
}
