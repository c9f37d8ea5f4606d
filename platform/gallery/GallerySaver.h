#pragma once

#include "platform/core/ServiceSlot.h"
#include "platform/gallery/SimulatedGallerySaver.h"

namespace platform {

using GallerySaver = ServiceSlot<IGallerySaver, SimulatedGallerySaver>;

}  // namespace platform
