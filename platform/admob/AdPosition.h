#pragma once

namespace platform {

// Where a banner is anchored on the screen.
enum class AdPosition { Top, Bottom };

}  // namespace platform
