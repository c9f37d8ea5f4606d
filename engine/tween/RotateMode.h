#pragma once

namespace engine {

// Fast turns each angle the short way (at most 180 degrees); FastBeyond360 turns by the full difference.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace engine
