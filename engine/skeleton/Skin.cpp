#include "engine/skeleton/Skin.h"

#include "engine/skeleton/RepackedSkin.h"

namespace engine {

void Skin::SetAttachment(int slotIndex, std::string attachment) { attachments_[slotIndex] = std::move(attachment); }

const std::string* Skin::GetAttachment(int slotIndex) const {
    const auto it = attachments_.find(slotIndex);
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::RemoveAttachment(int slotIndex) { attachments_.erase(slotIndex); }

void Skin::AddSkin(const Skin& other) {
    for (const auto& [slot, attachment] : other.attachments_) attachments_[slot] = attachment;
}

RepackedSkin Skin::GetRepackedSkin(std::string newName, const RepackSettings& settings) const {
    RepackedSkin result{Skin(newName), settings.sourceMaterial + " (" + newName + ")", newName + " atlas",
                        static_cast<int>(attachments_.size()), settings};
    result.skin.attachments_ = attachments_;
    return result;
}

}  // namespace engine
