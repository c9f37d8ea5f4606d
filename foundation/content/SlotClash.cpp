/*
 * Looks up the slots that a worn slot clears. The arrays have static storage, so the returned
 * spans stay valid; a slot without a rule gives an empty span.
 */
#include "foundation/content/SlotClash.h"

#include <array>

namespace {

using E = EquipmentType;
constexpr std::array kTop{E::Dress};
constexpr std::array kPant{E::Dress, E::Skirt};
constexpr std::array kDress{E::Top, E::Skirt, E::Pant};
constexpr std::array kSkirt{E::Dress, E::Pant};

}  // namespace

std::span<const EquipmentType> SlotClash::ClearedBy(EquipmentType slot) {
    switch (slot) {
        case E::Top: return kTop;
        case E::Pant: return kPant;
        case E::Dress: return kDress;
        case E::Skirt: return kSkirt;
        default: return {};
    }
}
