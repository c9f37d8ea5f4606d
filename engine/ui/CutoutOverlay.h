#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A full overlay in its colour with a hole where its mask lies. Taps on the overlay are caught;
// taps in the hole pass to what lies beneath, so the spotlit element stays usable.
class CutoutOverlay : public Graphic {
public:
    CutoutOverlay() { color = Color(0, 0, 0, 0.7f); }

    void SetMask(CutoutMask* mask) { Change(mask_, mask); }
    CutoutMask* Mask() const { return mask_.Get(); }

    void Draw(UiDrawContext& context) const override;
    bool CatchesTapAt(const Vector2& world) const override;

private:
    WeakRef<CutoutMask> mask_;
};

}  // namespace engine
