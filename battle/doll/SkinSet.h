#pragma once

#include "foundation/content/DollSkin.h"

// One item per wardrobe slot.
struct SkinSet {
    DollSkin top, dress, pant, skirt, hair, hat, shoes, socks, bag, necklace, glass;
};
