#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"

namespace engine {

// One posed instance of skeleton data: a current skin, the slots' attachments and a tint.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPointer() const { return data_; }

    // Takes a copy of the skin. The slots show it after SetSlotsToSetupPose (at once for the first skin).
    void SetSkin(const Skin& skin);
    // The data's skin of that name; false (and nothing changes) when there is none.
    bool SetSkin(const std::string& skinName);
    const Skin* GetSkin() const { return skin_ ? &*skin_ : nullptr; }
    // Every slot shows the current skin's attachment for it, or nothing, in its setup colour.
    void SetSlotsToSetupPose();
    void SetToSetupPose() { SetSlotsToSetupPose(); }

    const std::vector<Slot>& Slots() const { return slots_; }
    Slot* FindSlot(const std::string& slotName);
    // The attachment a slot shows, empty when none or no such slot.
    std::string AttachmentOf(const std::string& slotName) const;
    // The slots that show something, in draw order.
    std::vector<const Slot*> DrawOrder() const;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) {
        color_ = color;
        ++version_;
    }
    // Raised by every change to what the skeleton shows (a slot handed out for change counts as one).
    long Version() const { return version_; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::optional<Skin> skin_;
    std::vector<Slot> slots_;
    Color color_ = Color::White();
    long version_ = 0;
};

}  // namespace engine
