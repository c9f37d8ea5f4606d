#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and the taps of everything below its object to its rectangle (a scroll view's
// viewport, for instance).
class RectClip : public Component {};

}  // namespace engine
