#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Paint.h"
#include "engine/skeleton/AnimationData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

namespace engine {

// A skeleton's shared data: its slots in draw order, its named skins and its animations.
//
// Data file: {"name", "slots": [{"name", "area": [x, y, w, h], "shape": shape}], "skins": {skin: {slot: attachment}},
//             "animations": {name: {"duration", "events": [{"name", "time", "int", "float", "string"}]}},
//             "paints": {attachment: paint}}
// (shape and paint as Shape::FromJson and Paint::FromJson read them; both optional.)
class SkeletonData {
public:
    explicit SkeletonData(std::string name = {}) : name_(std::move(name)) {}

    // The data at a resource path ("Skeleton/DollSkeleton"); none, with a logged error, when missing or malformed.
    // Read once per data folder: later loads share the data parsed first, so a scene with dolls builds
    // without parsing their file again.
    static std::shared_ptr<const SkeletonData> Load(const std::string& resourcePath);
    // Forgets what Load has read (the next load reads the file again).
    static void ForgetLoaded();
    // Entries that do not fit are skipped with a warning; none when the document is not a skeleton at all.
    static std::optional<SkeletonData> FromJson(const nlohmann::json& document, const std::string& name);

    const std::string& Name() const { return name_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const SlotData* FindSlot(const std::string& slotName) const;
    const Skin* FindSkin(const std::string& skinName) const;
    const std::map<std::string, Skin>& Skins() const { return skins_; }
    const AnimationData* FindAnimation(const std::string& animationName) const;
    const std::map<std::string, AnimationData>& Animations() const { return animations_; }
    // The attachment's own paint, or one derived from its name.
    Paint PaintOf(const std::string& attachment) const;

    // Building by hand (tests, tools).
    int AddSlot(std::string slotName, Rect area = {0.0f, 0.0f, 1.0f, 1.0f}, Shape shape = {});
    void SetPaint(std::string attachment, Paint paint);
    void AddSkin(Skin skin);
    void AddAnimation(AnimationData animation);

private:
    void ReadSlots(const nlohmann::json& slots);
    void ReadSkins(const nlohmann::json& skins);
    void ReadAnimations(const nlohmann::json& animations);
    void ReadPaints(const nlohmann::json& paints);
    Shape ReadShape(const std::string& slotName, const nlohmann::json& shape);

    std::string name_;
    std::vector<SlotData> slots_;
    std::map<std::string, Skin> skins_;
    std::map<std::string, AnimationData> animations_;
    std::map<std::string, Paint> paints_;
};

}  // namespace engine
