/*
 * Lays out and runs the one-button message popup. Build wires the labels and the button into the
 * popup frame, Start makes the button close it, and Show fills in the texts before opening.
 */
#include "foundation/ui/PopupAlert.h"

#include "foundation/ui/PopupTexts.h"
#include "foundation/app/scenes/Widgets.h"

PopupAlert& PopupAlert::Build(engine::Transform& parent) {
    PopupAlert& popup = BuildFrame<PopupAlert>(parent, "PopupAlert");
    popup.TitleText = &Widgets::Line("Title", popup.Body(), "", {0, 250}, 72, engine::Color::White(),
            Widgets::WideLine);
    popup.DescText = &Widgets::Line("Desc", popup.Body(), "", {0, 40}, 48, engine::Color::White(), Widgets::WideLine);
    popup.BtnOk = &Widgets::Button("BtnOk", popup.Body(), {{0, -230}, {360, 140}}, Widgets::ButtonColor);
    return popup;
}

void PopupAlert::Start() {
    BasePopup::Start();
    if (engine::Button* ok = BtnOk.Get()) {
        // Holds the popup weakly, so a late click finds null instead of a destroyed object.
        ok->AddListener([self = engine::WeakRef<PopupAlert>(this)] {
            if (PopupAlert* popup = self.Get()) popup->Hide();
        });
    }
}

void PopupAlert::Show(const std::string& msg, const std::optional<std::string>& title) {
    PopupTexts::Set(DescText.Get(), TitleText.Get(), msg, title);
    Show();
}
