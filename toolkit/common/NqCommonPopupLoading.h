#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace NqToolKit {

// The full-screen loading popup of the toolkit's canvas, with its ad icon.
class NqCommonPopupLoading : public engine::Component {
public:
    // Shows the popup and hides it after timeOut seconds of real time, or sooner when hidden.
    // A second show while shown keeps the earlier time-out pending.
    void ShowLoading(bool isHasIconAd, float timeOut);
    // Hiding also ends every pending time-out.
    void HideLoading();
    bool IsShowing() const;

    engine::GameObject* IconAds = nullptr;

private:
    engine::Routine HideAfter(float timeOut);
};

}  // namespace NqToolKit
