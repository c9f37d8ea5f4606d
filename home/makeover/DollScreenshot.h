#pragma once

#include "battle/doll/MixAndMatchDollSelfCare.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace SelfCare {

// The photo's own doll, dressed in the saved outfit (not the try-ons).
class DollScreenshot : public engine::Component {
public:
    engine::WeakRef<MixAndMatchDollSelfCare> mixAndMatchDoll;

    void Start() override;
};

}  // namespace SelfCare
