/*
 * Draws one id of the group through the shared random helper.
 */
#include "foundation/content/SkinGroup.h"

#include "foundation/core/MyFunc.h"

int SkinGroup::GetRandomSkin() const {
    return MyFunc::RandomValue(skinsId);
}
