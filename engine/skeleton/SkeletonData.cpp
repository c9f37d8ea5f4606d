/*
 * Builds a skeleton's shared data from a JSON document and answers lookups by name. Load fetches
 * the document and keeps the parsed result in a process-wide table. FromJson checks the outline
 * and passes each section to a reader, which stores what fits through the same Add and Set methods
 * that hand-built data uses. Slots are read first because skins refer to them by index.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/service/PersistentState.h"

namespace engine {
namespace {

void Warn(const std::string& skeleton, const std::string& what) {
    Log::Warning("Skeleton data " + skeleton + ": " + what);
}

// A missing or malformed area becomes the full unit rectangle, so the slot covers the whole
// picture. The numbers are shares of the drawn area, not pixels.
Rect ReadArea(const nlohmann::json& area) {
    if (!area.is_array() || area.size() != 4) return {0.0f, 0.0f, 1.0f, 1.0f};
    for (const auto& v : area) {
        if (!v.is_number()) return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    return {area[0].get<float>(), area[1].get<float>(), area[2].get<float>(), area[3].get<float>()};
}

// A missing key and a value of the wrong kind both give the fallback. Any JSON number is converted
// to T, so 2.7 read as an int becomes 2.
template <typename T>
T Field(const nlohmann::json& object, const char* key, T fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        return it->is_number() ? it->template get<T>() : fallback;
    }
}

// What Load has read, by data folder and resource path.
std::map<std::string, std::shared_ptr<const SkeletonData>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
    return loaded;
}

}  // namespace

// Skeletons that already hold the data keep it, since the table only drops its own shared
// pointers.
void SkeletonData::ForgetLoaded() { Loaded().clear(); }

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& resourcePath) {
    // The data root is part of the key, so the same resource path under another root is read anew.
    const std::string key = (Resources::DataRoot() / resourcePath).string();
    if (const auto known = Loaded().find(key); known != Loaded().end()) return known->second;
    const auto document = Resources::Load(resourcePath);
    if (!document) return nullptr;
    const auto slash = resourcePath.find_last_of('/');
    auto data = FromJson(*document, slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1));
    if (!data) {
        Log::Error("Skeleton data is not valid: " + resourcePath);
        return nullptr;
    }
    auto shared = std::make_shared<const SkeletonData>(std::move(*data));
    // Only successes are stored, so a path that failed is tried again at the next Load.
    Loaded().emplace(key, shared);
    return shared;
}

std::optional<SkeletonData> SkeletonData::FromJson(const nlohmann::json& document, const std::string& name) {
    if (!document.is_object() || !document.contains("slots") || !document["slots"].is_array()) return std::nullopt;
    SkeletonData data(Field<std::string>(document, "name", name));
    // ReadSkins resolves names through FindSlot; with the slots read later, its entries would be
    // dropped as unknown.
    data.ReadSlots(document["slots"]);
    if (document.contains("skins")) data.ReadSkins(document["skins"]);
    if (document.contains("animations")) data.ReadAnimations(document["animations"]);
    if (document.contains("paints")) data.ReadPaints(document["paints"]);
    return data;
}

void SkeletonData::ReadSlots(const nlohmann::json& slots) {
    for (const auto& slot : slots) {
        if (!slot.is_object() || !slot.contains("name") || !slot["name"].is_string()) {
            Warn(name_, "a slot without a name is skipped");
            continue;
        }
        const std::string slotName = slot["name"].get<std::string>();
        // The first of two equal names wins. A skipped entry takes no index: if the second of
        // three is dropped, the third gets index 1.
        if (FindSlot(slotName)) {
            Warn(name_, "slot " + slotName + " is listed twice");
            continue;
        }
        AddSlot(slotName, ReadArea(slot.value("area", nlohmann::json())),
                slot.contains("shape") ? ReadShape(slotName, slot["shape"]) : Shape{});
    }
}

void SkeletonData::ReadSkins(const nlohmann::json& skins) {
    if (!skins.is_object()) return Warn(name_, "skins is not an object");
    for (const auto& [skinName, attachments] : skins.items()) {
        if (!attachments.is_object()) {
            Warn(name_, "skin " + skinName + " is skipped");
            continue;
        }
        Skin skin(skinName);
        for (const auto& [slotName, attachment] : attachments.items()) {
            const SlotData* slot = FindSlot(slotName);
            if (!slot || !attachment.is_string()) {
                Warn(name_, "skin " + skinName + " names an unknown slot " + slotName);
                continue;
            }
            // Stored by slot index, which is how Skeleton::SetSlotsToSetupPose asks for it. A skin
            // with some bad entries is still added with its good ones.
            skin.SetAttachment(slot->index, attachment.get<std::string>());
        }
        AddSkin(std::move(skin));
    }
}

void SkeletonData::ReadAnimations(const nlohmann::json& animations) {
    if (!animations.is_object()) return Warn(name_, "animations is not an object");
    for (const auto& [animationName, entry] : animations.items()) {
        // An entry that is no object yields null here and so fails the number check below instead
        // of throwing. Zero is a valid duration.
        const auto duration = entry.is_object() ? entry.value("duration", nlohmann::json()) : nlohmann::json();
        if (!duration.is_number() || duration.get<float>() < 0.0f) {
            Warn(name_, "animation " + animationName + " has no valid duration");
            continue;
        }
        AnimationData animation{animationName, duration.get<float>(), {}};
        for (const auto& event : entry.value("events", nlohmann::json::array())) {
            if (!event.is_object() || !event.contains("name") || !event["name"].is_string() ||
                !event.value("time", nlohmann::json()).is_number()) {
                Warn(name_, "an event of " + animationName + " is skipped");
                continue;
            }
            // Times outside the animation are pulled to its ends: 1.5 in a one-second animation
            // becomes 1, and -0.2 becomes 0. The duration check above ensures the ordered bounds
            // std::clamp needs.
            animation.events.push_back({event["name"].get<std::string>(),
                                        std::clamp(event["time"].get<float>(), 0.0f, animation.duration),
                                        Field(event, "int", 0), Field(event, "float", 0.0f),
                                        Field<std::string>(event, "string", {})});
        }
        AddAnimation(std::move(animation));
    }
}

Shape SkeletonData::ReadShape(const std::string& slotName, const nlohmann::json& shape) {
    std::vector<std::string> problems;
    // Problems are logged even when a shape results. Without one the slot gets an empty shape,
    // which SkeletonRenderer::Draw shows as a picture.
    auto read = Shape::FromJson(shape, problems);
    for (const auto& problem : problems) Warn(name_, "slot " + slotName + " shape: " + problem);
    return read ? std::move(*read) : Shape{};
}

void SkeletonData::ReadPaints(const nlohmann::json& paints) {
    if (!paints.is_object()) return Warn(name_, "paints is not an object");
    for (const auto& [attachment, entry] : paints.items()) {
        std::string problem;
        if (auto paint = Paint::FromJson(entry, problem)) SetPaint(attachment, *paint);
        else Warn(name_, "paint of " + attachment + " is skipped: " + problem);
    }
}

Paint SkeletonData::PaintOf(const std::string& attachment) const {
    const auto it = paints_.find(attachment);
    return it == paints_.end() ? Paint::ForName(attachment) : it->second;
}

void SkeletonData::SetPaint(std::string attachment, Paint paint) {
    paints_.insert_or_assign(std::move(attachment), paint);
}

// Returns the first match in draw order. The pointer holds only until the next AddSlot, which may
// move the vector's elements.
const SlotData* SkeletonData::FindSlot(const std::string& slotName) const {
    for (const auto& slot : slots_) {
        if (slot.name == slotName) return &slot;
    }
    return nullptr;
}

const Skin* SkeletonData::FindSkin(const std::string& skinName) const {
    const auto it = skins_.find(skinName);
    return it == skins_.end() ? nullptr : &it->second;
}

const AnimationData* SkeletonData::FindAnimation(const std::string& animationName) const {
    const auto it = animations_.find(animationName);
    return it == animations_.end() ? nullptr : &it->second;
}

// The index is the slot's position in slots_, so the order of calls is the draw order. Names are
// not checked here; ReadSlots does that before calling.
int SkeletonData::AddSlot(std::string slotName, Rect area, Shape shape) {
    const int index = static_cast<int>(slots_.size());
    slots_.push_back({index, std::move(slotName), area, std::move(shape)});
    return index;
}

void SkeletonData::AddSkin(Skin skin) {
    // The name is copied before the skin is moved from; a skin already stored under it is
    // replaced.
    const std::string skinName = skin.Name();
    skins_.insert_or_assign(skinName, std::move(skin));
}

void SkeletonData::AddAnimation(AnimationData animation) {
    // Events end up in time order, and the stable sort keeps equal times as listed: 0.5, 0.2, 0.5
    // becomes 0.2 followed by the two 0.5 events in their old order.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const EventData& a, const EventData& b) { return a.time < b.time; });
    const std::string animationName = animation.name;
    animations_.insert_or_assign(animationName, std::move(animation));
}

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("SkeletonData", [] { engine::SkeletonData::ForgetLoaded(); });
}  // namespace
