#pragma once

#include <span>

#include "foundation/content/EquipmentType.h"

// Which clothing slots cannot be worn together: putting on a top clears a dress, pants clear a
// dress and a skirt, a skirt clears a dress and pants, a dress clears the top, skirt and pants.
// Shared by the stored outfit and the dolls.
class SlotClash {
public:
    // The slots cleared by putting something on `slot`, in the order they are cleared.
    static std::span<const EquipmentType> ClearedBy(EquipmentType slot);
};
