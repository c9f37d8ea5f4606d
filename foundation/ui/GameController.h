#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"

// A settings button that opens the simple settings popup.
class GameController : public engine::Component {
public:
    engine::WeakRef<engine::Button> _btnSetting;

    void Start() override;

private:
    static void OpenSettings();
};
