#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/skeleton/SlotData.h"

namespace engine {

// A slot of one skeleton: what it shows now and its colour.
struct Slot {
    const SlotData* data = nullptr;
    std::string attachment;  // empty: shows nothing
    Color color = Color::White();
};

}  // namespace engine
