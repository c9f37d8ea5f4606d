#pragma once

namespace engine {

// How a looping tween starts its next cycle: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
