#pragma once

#include <string>

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/SettingSwitches.h"

// The player's profile: the name (letters and digits of any script, at most 16), the rank and its
// experience, the app version, the sound, music and vibration switches and the policy page.
class PopupProfile : public BaseUI, public SettingSwitches {
public:
    static constexpr int NameLimit = 16;

    engine::WeakRef<engine::Button> btnClose, btnPolicy;
    engine::WeakRef<engine::Label> versionText, rank, exp;
    engine::WeakRef<engine::InputField> inputField;

    void Start() override;
    void Show(bool usingBG) override;

    // The name field's filter: the character to insert, or U+0000 to refuse it.
    char32_t ValidateInput(const std::string& text, int charIndex, char32_t addedChar) const;
    void OnInputEndEdit();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void TogglePolicy();
    void UpdateButtons();

    // Lays the popup out hidden.
    static PopupProfile& Build(engine::Transform& parent);

private:
    void Close();
    static bool IsLetterOrDigit(char32_t character);

    std::string _currentPlayerName;
};
