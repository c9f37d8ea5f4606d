#pragma once

#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/ui/Label.h"
#include "foundation/ui/BasePopup.h"

// A message with an OK button.
class PopupAlert : public BasePopup {
public:
    engine::WeakRef<engine::Label> TitleText;
    engine::WeakRef<engine::Label> DescText;
    engine::WeakRef<engine::Button> BtnOk;

    static PopupAlert& Build(engine::Transform& parent);

    void Start() override;
    using BasePopup::Show;
    // An empty or absent title keeps the title text already there.
    void Show(const std::string& msg, const std::optional<std::string>& title = std::nullopt);
};
