#pragma once

#include "engine/core/Component.h"

namespace NqToolKit {

class NqCommonPopupLoading;
class ToastNoVideo1;

// The toolkit's canvas: the loading popup and the no-video toast, both off until shown.
class NqCommonCanvas : public engine::Component {
public:
    static constexpr const char* RESOURCE_NAME = "NqCommonCanvas";

    // Makes the canvas object with its popup (spinner and ad icon) and toast under the parent.
    static NqCommonCanvas& Create(engine::Transform& parent);

    NqCommonPopupLoading* PopupLoading = nullptr;
    ToastNoVideo1* goToastNoVideo = nullptr;
};

}  // namespace NqToolKit
