#pragma once

#include <string>

#include "ads/views/NativeAdPanelBase.h"
#include "ads/views/NativeAdPanelLook.h"

namespace engine {
class Transform;
}

namespace NqToolKit {

// A native ad inside the game's interface: shown whenever it holds data and no full-screen ad is on
// screen.
class NativeAdPanel : public NativeAdPanelBase {
public:
    // Not used.
    std::string nativePos;

    void OnShow() override;

    static NativeAdPanel& Build(engine::Transform& parent, const NativeAdPanelLook& look);
};

}  // namespace NqToolKit
