/*
 * Turns a JSON table of picture names into shapes, aspects and paints that drawing code looks up
 * by name. Load fetches the document and FromJson checks each entry on its own, so an entry that
 * does not fit costs only itself.
 */
#include "engine/render/PictureLooks.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

// The result is never null: a resource that does not exist or does not load gives an empty table.
std::shared_ptr<const PictureLooks> PictureLooks::Load(const std::string& resourcePath) {
    if (!Resources::Exists(resourcePath)) return std::make_shared<const PictureLooks>();
    const auto document = Resources::Load(resourcePath);
    return std::make_shared<const PictureLooks>(document ? FromJson(*document) : PictureLooks{});
}

PictureLooks PictureLooks::FromJson(const nlohmann::json& document) {
    PictureLooks looks;
    const auto pictures = document.is_object() ? document.value("pictures", nlohmann::json()) : nlohmann::json();
    if (!pictures.is_object()) {
        Log::Warning("Picture looks: no pictures listed");
        return looks;
    }
    for (const auto& [name, entry] : pictures.items()) {
        std::vector<std::string> problems;
        std::string problem;
        auto shape = Shape::FromJson(entry.is_object() ? entry.value("shape", nlohmann::json()) : nlohmann::json(), problems);
        auto paint = Paint::FromJson(entry.is_object() ? entry.value("paint", nlohmann::json()) : nlohmann::json(), problem);
        // An entry without an aspect counts as square, 1.0. An entry that is not an object gets
        // null here, which the is_number test below turns down.
        const auto aspect = entry.is_object() ? entry.value("aspect", nlohmann::json(1.0)) : nlohmann::json();
        if (!shape || !paint || !aspect.is_number() || aspect.get<float>() <= 0.0f) {
            Log::Warning("Picture looks: " + name + " is skipped");
            continue;
        }
        looks.Add(name, {std::move(*shape), aspect.get<float>(), *paint});
    }
    return looks;
}

const PictureLooks::Look* PictureLooks::Find(const std::string& pictureName) const {
    const auto it = looks_.find(pictureName);
    return it == looks_.end() ? nullptr : &it->second;
}

}  // namespace engine
