#pragma once

namespace platform {

// How the share sheet ended: the user picked a target, or closed it.
enum class ShareResult { Shared, NotShared };

}  // namespace platform
