#pragma once

#include <optional>

#include "home/screen/Spotlight.h"

namespace SelfCare {

// The makeover tutorial's spotlight on the upgrade panel: one hand that rides on its target for a
// moment before it joins the overlay, and the body and skin-care speech bubbles.
class TutorialSelfCare : public Spotlight {
public:
    static constexpr float HandRideSeconds = 0.2f;
    static constexpr float ChatDelay = 0.5f;
    static constexpr float ChatSettle = 0.1f;

    engine::WeakRef<engine::Transform> hand;
    engine::WeakRef<engine::Transform> chatBody;
    engine::WeakRef<engine::Transform> chatSkinCare;

    void ShowTutorial(engine::RectTransform* target);
    void SetHand(engine::Transform* newHand, engine::RectTransform& target);
    void SetChatBody(engine::Transform* anchor);
    void SetChatSkinCare(engine::Transform* anchor);
    void ChatBodyActive(bool active);
    void ChatSkinCareActive(bool active);

protected:
    void PlaceHandAfterWait(engine::Transform& newHand, engine::RectTransform& target) override {
        SetHand(&newHand, target);
    }

private:
    engine::Transform* Overlay() const;
    static void ParentAtZero(engine::Transform& item, engine::Transform& anchor);

    std::optional<int> showing_;  // the spotlight routine of the last target
};

}  // namespace SelfCare
