#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace SelfCare {

// What the pose and fight cards share: the try, apply and video buttons, the applied mark, the
// highlight of the card last tried, and the change event their board listens to.
class BoardCard : public engine::Component {
public:
    engine::WeakRef<engine::Button> applyButton, adsButton, tryButton;
    engine::WeakRef<engine::Image> icon, background;
    engine::WeakRef<engine::GameObject> checkedGameObject;
    // Says in words that this is the one tried on, over its picture; shown with the selected background.
    engine::WeakRef<engine::GameObject> selectedMark;
    std::string selectedSprite = "CardSelected";
    std::string normalSprite = "CardNormal";

    // The background by the board's last tried animation.
    void OnTry(const std::string& currentAnim);
    // Highlights the applied card when it is shown.
    void OnEnable() override;

    bool HasRecord() const { return hasRecord_; }
    virtual std::string Key() const = 0;

protected:
    // Buttons cleared, the applied mark, then try, and apply or video by ownership.
    void Bind(const std::string& sprite);
    virtual bool Owned() const = 0;
    virtual bool Applied() const = 0;
    virtual void Try() = 0;
    virtual void Apply() = 0;
    virtual void Video() = 0;
    void SetBackground(bool selected);
    static void Offer(const engine::WeakRef<engine::Button>& button, BoardCard& card, void (BoardCard::*action)());
    // The doll controller's Action with the card's animation; nothing outside the makeover.
    void PlayOnDoll() const;

    bool hasRecord_ = false;
};

}  // namespace SelfCare
