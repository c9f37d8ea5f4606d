#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/WeakRef.h"
#include "engine/ui/Label.h"
#include "foundation/ui/BasePopup.h"

// A question with OK and Cancel; each runs its kept callback (when there is one), then hides.
class PopupConfirm : public BasePopup {
public:
    using Callback = std::function<void()>;

    engine::WeakRef<engine::Label> TitleText;
    engine::WeakRef<engine::Label> DescText;
    engine::WeakRef<engine::Button> BtnOk;
    engine::WeakRef<engine::Button> BtnCancel;

    static PopupConfirm& Build(engine::Transform& parent);

    void Start() override;
    using BasePopup::Show;
    void Show(const std::string& msg, Callback acceptCallback, Callback cancelCallback);
    // An empty or absent title keeps the title text already there.
    void Show(const std::string& msg, const std::optional<std::string>& title, Callback acceptCallback,
              Callback cancelCallback);

private:
    void Answer(const Callback& callback);

    Callback _acceptCallback;
    Callback _cancelCallback;
};
