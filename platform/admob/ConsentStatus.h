#pragma once

namespace platform {

// Whether the user's consent is needed, as the consent platform knows it.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

}  // namespace platform
