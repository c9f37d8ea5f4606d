#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// Platform of a network's platform row; the front and the adapters use the Android row.
enum class SupportedPlatforms {
    Android = 0,
    iOS = 1,
    Windows = 2,
};

constexpr auto EnumNamesOf(SupportedPlatforms) {
    using E = SupportedPlatforms;
    return std::array<NqToolKit::EnumName<E>, 3>{{
        {E::Android, "Android"},
        {E::iOS, "iOS"},
        {E::Windows, "Windows"},
    }};
}

}  // namespace NqToolKit
