/*
 * Fills the labels of the simple popups; the message is written even when empty, unlike the title.
 */
#include "foundation/ui/PopupTexts.h"

#include "engine/ui/Label.h"

void PopupTexts::Set(engine::Label* descText, engine::Label* titleText, const std::string& msg,
                     const std::optional<std::string>& title) {
    if (descText != nullptr) descText->SetText(msg);
    if (titleText != nullptr && title && !title->empty()) titleText->SetText(*title);
}
