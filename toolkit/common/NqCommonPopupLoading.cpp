#include "toolkit/common/NqCommonPopupLoading.h"

#include "engine/core/GameObject.h"

namespace NqToolKit {

void NqCommonPopupLoading::ShowLoading(bool isHasIconAd, float timeOut) {
    GetGameObject().SetActive(true);
    if (IconAds != nullptr) IconAds->SetActive(isHasIconAd);
    StartRoutine(HideAfter(timeOut));
}

void NqCommonPopupLoading::HideLoading() {
    // Switching the popup off stops its routines, so no earlier time-out outlives the hide.
    GetGameObject().SetActive(false);
}

bool NqCommonPopupLoading::IsShowing() const { return GetGameObject().ActiveInHierarchy(); }

engine::Routine NqCommonPopupLoading::HideAfter(float timeOut) {
    co_await engine::WaitRealSeconds{timeOut};
    HideLoading();
}

}  // namespace NqToolKit
