#pragma once

#include <map>
#include <string>

#include "engine/skeleton/RepackSettings.h"

namespace engine {

struct RepackedSkin;

// Attachments by slot: what each slot of the skeleton shows under this skin.
class Skin {
public:
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetAttachment(int slotIndex, std::string attachment);
    // The slot's attachment, or null when the skin has none for it.
    const std::string* GetAttachment(int slotIndex) const;
    void RemoveAttachment(int slotIndex);
    // Adds the other skin's attachments; where both cover a slot, the other's wins.
    void AddSkin(const Skin& other);
    void Clear() { attachments_.clear(); }
    bool Empty() const { return attachments_.empty(); }
    const std::map<int, std::string>& Attachments() const { return attachments_; }

    // Packs the skin's pictures into one atlas named after the new skin.
    RepackedSkin GetRepackedSkin(std::string newName, const RepackSettings& settings) const;

private:
    std::string name_;
    std::map<int, std::string> attachments_;
};

}  // namespace engine
