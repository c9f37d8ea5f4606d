#include "foundation/ui/PopupAlert.h"

#include "foundation/ui/PopupTexts.h"

void PopupAlert::Start() {
    BasePopup::Start();
    if (engine::Button* ok = BtnOk.Get()) {
        ok->AddListener([self = engine::WeakRef<PopupAlert>(this)] {
            if (PopupAlert* popup = self.Get()) popup->Hide();
        });
    }
}

void PopupAlert::Show(const std::string& msg, const std::optional<std::string>& title) {
    PopupTexts::Set(DescText.Get(), TitleText.Get(), msg, title);
    Show();
}
