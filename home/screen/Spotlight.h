#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/RectTransform.h"

// A first-run spotlight: a full-screen overlay with a hole shaped like the target (the cut-out mask
// takes the target's picture and grows to its size) and a pointing hand on the target.
class Spotlight : public engine::Component {
public:
    static constexpr float ShowDelay = 0.5f;
    static constexpr float GrowDuration = 0.1f;

    engine::WeakRef<engine::CutoutMask> unmask;
    engine::WeakRef<engine::GameObject> unmaskedPanel;

    void Active();
    void DeActive();
    // Whether the overlay catches the taps around the hole (it always dims).
    void SetBlocking(bool blocks);

    engine::Transform* CurrentHand() const { return _currentHand.Get(); }

protected:
    // The overlay on and the mask shaped after the target at no size; after the wait the mask and the
    // hand go to the target and the mask grows to its size. `placeHand` runs once the wait is over.
    engine::Routine YieldShowTutorial(engine::WeakRef<engine::RectTransform> target,
                                      engine::WeakRef<engine::Transform> hand, bool handAfterWait);
    // The hand current, under the overlay with its world position kept, drawn on top and shown.
    void RaiseHand(engine::Transform& hand);
    virtual void PlaceHandAfterWait(engine::Transform& /*hand*/, engine::RectTransform& /*target*/) {}
    static void PlaceAt(engine::Transform& hand, const engine::RectTransform& target);

    engine::WeakRef<engine::Transform> _currentHand;

private:
    engine::RectTransform* MaskRect() const;
};
