/*
 * Opens the profile popup from the avatar's button, preferring the popup wired by the scene to the
 * one UIManager holds.
 */
#include "home/screen/AvatarGroup.h"

#include "battle/progression/GameCalls.h"
#include "foundation/ui/ButtonBinding.h"
#include "foundation/ui/UIManager.h"

void AvatarGroup::Start() { ButtonBinding::Bind(profileBtn, *this, &AvatarGroup::OpenProfile); }

BaseUI* AvatarGroup::Profile() const {
    if (BaseUI* popup = popupProfile.Get()) return popup;
    return UIManager::HasInstance() ? UIManager::Instance().popupProfile.Get() : nullptr;
}

void AvatarGroup::OpenProfile() {
    GameCalls::Event("home_info");
    GameCalls::Click();
    // The popup is looked up when the callback runs, and nothing opens if this component has gone
    // by then.
    GameCalls::Interstitial("inter_home", [self = engine::WeakRef<AvatarGroup>(this)] {
        AvatarGroup* group = self.Get();
        if (BaseUI* popup = group ? group->Profile() : nullptr) popup->Show(false);
    });
}
