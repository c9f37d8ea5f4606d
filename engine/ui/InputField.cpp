/*
 * Edits one line of UTF-8 text and mirrors it into a label. Typed text passes the limit and
 * filters one character at a time, while SetText replaces the whole string directly; both then
 * refresh the label before listeners hear of the change.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::SetText(std::string text) {
    // A listener that sets the same text again stops here instead of recursing.
    if (text == text_) return;
    SetTextWithoutNotify(std::move(text));
    onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    ShowText();
}

void InputField::ShowText() const {
    if (textComponent) textComponent->SetText(focused_ ? text_ + CARET : text_);
}

void InputField::Changed() {
    ShowText();
    onValueChanged_.Invoke(text_);
}

void InputField::Focus() {
    focused_ = IsInteractable();
    ShowText();
}

char32_t InputField::Filtered(char32_t added) const {
    // Counted in characters, not bytes; as typing appends, the count is also the new character's
    // index.
    const int index = static_cast<int>(Utf8::Decode(text_).size());
    for (const auto& filter : filters_) {
        if (added == U'\0') break;
        added = filter(text_, index, added);
    }
    return added;
}

void InputField::Type(const std::string& typed) {
    if (!focused_) return;
    for (char32_t c : Utf8::Decode(typed)) {
        if (c < 0x20 || c == 0x7F) continue;
        // Recounted for every character: with a limit of 5 and 3 present, only two more fit.
        if (characterLimit > 0 && static_cast<int>(Utf8::Decode(text_).size()) >= characterLimit) break;
        const char32_t accepted = Filtered(c);
        if (accepted == U'\0') continue;
        text_ += Utf8::Encode(accepted);
        Changed();
    }
}

void InputField::Backspace() {
    if (!focused_ || text_.empty()) return;
    std::u32string characters = Utf8::Decode(text_);
    characters.pop_back();
    text_ = Utf8::Encode(characters);
    Changed();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so an EndEdit called by a listener returns at once.
    focused_ = false;
    ShowText();
    onEndEdit_.Invoke(text_);
}

void InputField::OnTap(const Vector2& /*world*/) { Focus(); }

}  // namespace engine
