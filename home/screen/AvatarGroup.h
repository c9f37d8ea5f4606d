#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/BaseUI.h"

// What the scene wires into the home's avatar.
struct AvatarGroupFields {
    engine::WeakRef<engine::Image> avatar{};
    engine::WeakRef<engine::Button> profileBtn;
    // The profile popup the scene built; without one, the persistent interface holder's.
    engine::WeakRef<BaseUI> popupProfile;
};

// The avatar on the home screen, whose button opens the profile popup after an interstitial.
class AvatarGroup : public engine::Component, public AvatarGroupFields {
public:
    void Wire(const AvatarGroupFields& fields) { static_cast<AvatarGroupFields&>(*this) = fields; }

    void Start() override;
    void LoadAvatar() {}

private:
    void OpenProfile();
    BaseUI* Profile() const;
};
