#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Paint.h"
#include "engine/render/Shape.h"

namespace engine {

// Pictures that have a drawing of their own instead of art: a shape of a given width-to-height ratio in a
// paint (an item's preview shows the item itself). Read from an optional data asset; pictures not listed
// draw as placeholders of their kind.
//
// Data file: {"pictures": {name: {"shape": shape, "aspect": width / height, "paint": paint}}}
class PictureLooks {
public:
    struct Look {
        Shape shape;
        float aspect = 1.0f;
        Paint paint;
    };
    static constexpr const char* kResource = "Render/PictureLooks";

    // The looks of the resource; empty when there is none, with a logged warning for entries that do not fit.
    static std::shared_ptr<const PictureLooks> Load(const std::string& resourcePath = kResource);
    static PictureLooks FromJson(const nlohmann::json& document);

    const Look* Find(const std::string& pictureName) const;
    void Add(std::string pictureName, Look look) { looks_.insert_or_assign(std::move(pictureName), std::move(look)); }
    std::size_t Size() const { return looks_.size(); }

private:
    std::map<std::string, Look> looks_;
};

}  // namespace engine
