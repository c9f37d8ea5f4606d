/*
 * Holds one state per slot of the shared data and fills the slots from a copied skin. A skin
 * reaches the slots only through SetSlotsToSetupPose, and version_ rises along the way so that an
 * observer can compare numbers instead of contents.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {
    // Each slot points into the data's own slot list, which data_ keeps alive.
    for (const auto& slot : data_->Slots()) slots_.push_back({&slot, {}, Color::White()});
    if (const Skin* fallback = data_->FindSkin("default")) {
        SetSkin(*fallback);
    }
}

void Skeleton::SetSkin(const Skin& skin) {
    const bool first = !skin_;
    skin_ = skin;
    ++version_;
    if (first) SetSlotsToSetupPose();
}

bool Skeleton::SetSkin(const std::string& skinName) {
    const Skin* skin = data_->FindSkin(skinName);
    if (!skin) return false;
    SetSkin(*skin);
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    ++version_;
    for (auto& slot : slots_) {
        const std::string* attachment = skin_ ? skin_->GetAttachment(slot.data->index) : nullptr;
        // A slot the skin has nothing for is emptied, so DrawOrder leaves it out.
        slot.attachment = attachment ? *attachment : std::string();
        slot.color = Color::White();
    }
}

Slot* Skeleton::FindSlot(const std::string& slotName) {
    // The caller may write through the returned pointer unseen, so the version rises beforehand,
    // even when no slot is found.
    ++version_;
    for (auto& slot : slots_) {
        if (slot.data->name == slotName) return &slot;
    }
    return nullptr;
}

std::string Skeleton::AttachmentOf(const std::string& slotName) const {
    for (const auto& slot : slots_) {
        if (slot.data->name == slotName) return slot.attachment;
    }
    return {};
}

std::vector<const Slot*> Skeleton::DrawOrder() const {
    std::vector<const Slot*> shown;
    for (const auto& slot : slots_) {
        if (!slot.attachment.empty()) shown.push_back(&slot);
    }
    return shown;
}

}  // namespace engine
