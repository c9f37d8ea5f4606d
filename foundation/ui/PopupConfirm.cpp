/*
 * Asks a question and runs one of two callbacks on the answer. Show stores the texts and callbacks
 * and then opens the popup; the buttons wired in Start pass the matching stored callback to
 * Answer, which runs it and hides the popup.
 */
#include "foundation/ui/PopupConfirm.h"

#include "foundation/ui/PopupTexts.h"
#include "foundation/app/scenes/Widgets.h"

PopupConfirm& PopupConfirm::Build(engine::Transform& parent) {
    PopupConfirm& popup = BuildFrame<PopupConfirm>(parent, "PopupConfirm");
    popup.TitleText = &Widgets::Line("Title", popup.Body(), "", {0, 250}, 72, engine::Color::White(),
            Widgets::WideLine);
    popup.DescText = &Widgets::Line("Desc", popup.Body(), "", {0, 40}, 48, engine::Color::White(), Widgets::WideLine);
    popup.BtnOk = &Widgets::Button("BtnOk", popup.Body(), {{-190, -230}, {320, 140}}, Widgets::ButtonColor);
    popup.BtnCancel = &Widgets::Button("BtnCancel", popup.Body(), {{190, -230}, {320, 140}}, Widgets::ButtonColor);
    return popup;
}

void PopupConfirm::Start() {
    BasePopup::Start();
    const engine::WeakRef<PopupConfirm> self(this);
    if (engine::Button* ok = BtnOk.Get()) {
        ok->AddListener([self] {
            // The callback is read at the time of the click, so listeners added once in Start
            // serve whichever question was shown last.
            if (PopupConfirm* popup = self.Get()) popup->Answer(popup->_acceptCallback);
        });
    }
    if (engine::Button* cancel = BtnCancel.Get()) {
        cancel->AddListener([self] {
            if (PopupConfirm* popup = self.Get()) popup->Answer(popup->_cancelCallback);
        });
    }
}

void PopupConfirm::Show(const std::string& msg, Callback acceptCallback, Callback cancelCallback) {
    // No title is passed on, so the title label keeps the text it has, perhaps from an earlier
    // question.
    Show(msg, std::nullopt, std::move(acceptCallback), std::move(cancelCallback));
}

void PopupConfirm::Show(const std::string& msg, const std::optional<std::string>& title, Callback acceptCallback,
                        Callback cancelCallback) {
    PopupTexts::Set(DescText.Get(), TitleText.Get(), msg, title);
    // Replaces both callbacks of the previous question before the popup opens. An empty one is
    // allowed: Answer skips it and just hides.
    _acceptCallback = std::move(acceptCallback);
    _cancelCallback = std::move(cancelCallback);
    Show();
}

void PopupConfirm::Answer(const Callback& callback) {
    // The callback may show the popup again with new callbacks; run a copy.
    if (const Callback run = callback) run();
    Hide();
}
