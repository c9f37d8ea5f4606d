/*
 * Ties each stored key to a fixed number and a text, which NameOf looks up in the table to build
 * the preference key.
 */
#pragma once

#include <array>

#include "toolkit/common/EnumNames.h"

namespace NqToolKit {

// The analytics module's stored keys; each member's name is the key.
enum class NqFirebaseDataKey {
    requestPermissionAndroid13 = 0,
    propertyDay = 1,
    propertySession = 2,
    propertyLevel = 3,
    propertyMode = 4,
    NqFirebaseUserActive = 5,
};

// Changing a text here changes the key, so values saved under the old one are no longer found.
constexpr auto EnumNamesOf(NqFirebaseDataKey) {
    using E = NqFirebaseDataKey;
    return std::array<EnumName<E>, 6>{{
        {E::requestPermissionAndroid13, "requestPermissionAndroid13"},
        {E::propertyDay, "propertyDay"},
        {E::propertySession, "propertySession"},
        {E::propertyLevel, "propertyLevel"},
        {E::propertyMode, "propertyMode"},
        {E::NqFirebaseUserActive, "NqFirebaseUserActive"},
    }};
}

}  // namespace NqToolKit
