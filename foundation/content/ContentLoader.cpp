/*
 * Builds the content set from a manifest, a JSON object whose fields name further assets by path
 * or hold small values directly. LoadSet passes each field to one of three helpers, which read the
 * asset through ContentLoader::Load and store the result. Failures are handled per field, so one
 * bad asset doesn't stop the rest from loading.
 */
#include "foundation/content/ContentLoader.h"

#include <vector>

namespace {

template <class T>
void LoadInto(const nlohmann::json& manifest, const char* field, T& target) {
    // An absent field and one of the wrong type are treated alike: logged, with the target left at
    // its default.
    const auto it = manifest.find(field);
    if (it == manifest.end() || !it->is_string()) {
        DebugExtensions::LogError("ContentLoader", std::string("Manifest names no asset for ") + field);
        return;
    }
    if (auto record = ContentLoader::Load<T>(it->get<std::string>())) target = std::move(*record);
}

template <class T>
void LoadEach(const nlohmann::json& manifest, const char* field, std::vector<T>& target) {
    const auto it = manifest.find(field);
    if (it == manifest.end() || !it->is_array()) {
        DebugExtensions::LogError("ContentLoader", std::string("Manifest names no assets for ") + field);
        return;
    }
    for (const auto& path : *it) {
        if (!path.is_string()) continue;
        // A record that fails to load is left out, so positions in the target can differ from
        // those in the manifest: with the second of three paths failing, the third lands at index
        // 1.
        if (auto record = ContentLoader::Load<T>(path.get<std::string>())) target.push_back(std::move(*record));
    }
}

template <class T>
void ReadInline(const nlohmann::json& manifest, const char* field, T& target) {
    // Both a missing key and a bad value throw here, before the assignment, so the target keeps
    // its old content.
    try {
        target = manifest.at(field).get<T>();
    } catch (const std::exception& error) {
        DebugExtensions::LogError("ContentLoader", std::string("Bad manifest field ") + field + ": " + error.what());
    }
}

}  // namespace

ContentSet ContentLoader::LoadSet(const std::string& manifestPath) {
    ContentSet set;
    const auto manifest = engine::Resources::Load(manifestPath);
    // Without a manifest object the caller gets a wholly empty set, not an error value.
    if (!manifest || !manifest->is_object()) {
        DebugExtensions::LogError("ContentLoader", "No content manifest at " + manifestPath);
        return set;
    }
    LoadInto(*manifest, "dollSkins", set.dollSkins);
    LoadInto(*manifest, "coefficientScoreData", set.coefficientScoreData);
    LoadInto(*manifest, "posesData", set.posesData);
    LoadInto(*manifest, "attacksData", set.attacksData);
    LoadInto(*manifest, "ranksData", set.ranksData);
    LoadInto(*manifest, "upgradeBodyData", set.upgradeBodyData);
    LoadInto(*manifest, "skincareData", set.skincareData);
    LoadInto(*manifest, "citiesData", set.citiesData);
    LoadInto(*manifest, "combinationData", set.combinationData);
    LoadInto(*manifest, "themesData", set.themesData);
    LoadEach(*manifest, "suits", set.suits);
    LoadEach(*manifest, "seriesData", set.seriesData);
    ReadInline(*manifest, "defaultThemes", set.defaultThemes);
    LoadEach(*manifest, "textEffects", set.textEffects);
    LoadInto(*manifest, "commentsData", set.commentsData);
    LoadInto(*manifest, "textUpgradeEffectData", set.textUpgradeEffectData);
    LoadInto(*manifest, "botsName", set.botsName);
    return set;
}
