#pragma once

#include "engine/core/Component.h"

namespace NqToolKit {

class NqCommonPopupLoading;
class ToastNoVideo1;

// The toolkit's canvas, above the game's: the loading popup and the no-video toast, both off until shown.
class NqCommonCanvas : public engine::Component {
public:
    static constexpr const char* RESOURCE_NAME = "NqCommonCanvas";
    static constexpr int SORTING_ORDER = 30000;
    static constexpr const char* SPINNER_PICTURE = "LoadingSpinner";
    static constexpr const char* ICON_ADS_PICTURE = "IconAds";

    // Makes the canvas object with its popup (spinner and ad icon) and toast under the parent.
    static NqCommonCanvas& Create(engine::Transform& parent);

    NqCommonPopupLoading* PopupLoading = nullptr;
    ToastNoVideo1* goToastNoVideo = nullptr;
};

}  // namespace NqToolKit
