#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Label;

// A one-line text input. A tap focuses it and a caret shows at the end of its text; typed (and
// pasted) characters pass the character limit and the character filters in order (a filter
// returning U+0000 refuses the character; control characters never go in); Backspace takes off the
// last whole character; ending the edit (a tap elsewhere, Return, Escape, the field going away, or
// EndEdit) reports the text.
class InputField : public Selectable {
public:
    // (text so far, index of the new character, the character) -> the character to insert, or 0.
    using CharacterFilter = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

    Label* textComponent = nullptr;  // shows the text
    int characterLimit = 0;          // 0: no limit

    const std::string& Text() const { return text_; }
    // Sets the text as it is, without the filters; value-changed listeners hear a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    void AddCharacterFilter(CharacterFilter filter) { filters_.push_back(std::move(filter)); }

    bool IsFocused() const { return focused_; }
    void Focus();
    // Types UTF-8 text character by character, as the keyboard does; nothing unless focused.
    void Type(const std::string& typed);
    // Takes off the last character, however many bytes it has; nothing unless focused.
    void Backspace();
    // Ends the edit: end-of-edit listeners get the text.
    void EndEdit();

    // Shown after the text while the field is focused.
    static constexpr const char* CARET = "|";

    void OnDisable() override { EndEdit(); }

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

protected:
    void OnTap(const Vector2& world) override;

private:
    char32_t Filtered(char32_t added) const;
    void ShowText() const;
    void Changed();
    std::vector<CharacterFilter> filters_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
