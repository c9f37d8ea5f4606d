#pragma once

namespace platform {

// How the simulated player answers a permission request.
enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain, NoAnswer };

}  // namespace platform
