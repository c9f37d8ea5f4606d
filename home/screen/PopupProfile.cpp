/*
 * Fills the profile popup from saved data, filters what is typed into the name field and saves the
 * name once editing ends. Start binds the buttons and the field's two callbacks and writes the
 * version text; Show refreshes the name, rank, experience and switch pictures. _currentPlayerName
 * holds the name last shown or saved, and OnInputEndEdit compares against it to skip saves that
 * change nothing. The switches flip through inherited methods, and their pictures are redrawn
 * afterwards.
 */
#include "home/screen/PopupProfile.h"

#include <unicode/uchar.h>

#include "battle/progression/GameCalls.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/ui/Utf8.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/ui/ButtonBinding.h"
#include "foundation/ui/PolicyPage.h"

namespace {
// The words end up in event names, such as "setting_music_True", so changing their spelling or
// case renames the events.
std::string BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

void PopupProfile::Start() {
    ButtonBinding::Bind(btnClose, *this, &PopupProfile::Close);
    ButtonBinding::Bind(btnSound, *this, &PopupProfile::ToggleSound);
    ButtonBinding::Bind(btnMusic, *this, &PopupProfile::ToggleMusic);
    ButtonBinding::Bind(btnVibration, *this, &PopupProfile::ToggleVibration);
    ButtonBinding::Bind(btnPolicy, *this, &PopupProfile::TogglePolicy);
    if (engine::Label* version = versionText.Get()) version->SetText("Version " + engine::Application::Version());
    if (engine::InputField* field = inputField.Get()) {
        field->OnEndEdit().Add([self = engine::WeakRef<PopupProfile>(this)](const std::string&) {
            if (PopupProfile* popup = self.Get()) popup->OnInputEndEdit();
        });
        // The filter sees one added character at a time. With the popup gone it answers U+0000,
        // the same refusal ValidateInput gives.
        field->AddCharacterFilter([self = engine::WeakRef<PopupProfile>(this)](const std::string& text, int index, char32_t added) {
            PopupProfile* popup = self.Get();
            return popup ? popup->ValidateInput(text, index, added) : U'\0';
        });
    }
}

void PopupProfile::Close() {
    GameCalls::Click();
    GameCalls::Interstitial("inter_selfcare_info_close", [self = engine::WeakRef<PopupProfile>(this)] {
        if (PopupProfile* popup = self.Get()) popup->Hide();
    });
}

void PopupProfile::Show(bool usingBG) {
    ShowSwitchPictures();
    BaseUI::Show(usingBG);
    // Remembered before the field is filled, so that ending an edit with the same text counts as
    // no change.
    _currentPlayerName = DataManager::Instance().UserData.PlayerName();
    if (engine::InputField* field = inputField.Get()) field->SetTextWithoutNotify(_currentPlayerName);
    if (engine::Label* label = rank.Get()) label->SetText(std::string(EnumName(PlayerPrefsData::CurrentRank())));
    if (engine::Label* label = exp.Get()) label->SetText(std::to_string(PlayerPrefsData::CurrentExpRank()));
}

bool PopupProfile::IsLetterOrDigit(char32_t character) {
    // The Unicode character database's letters and decimal digits, the same on every machine and
    // whatever the process locale.
    return u_isalnum(static_cast<UChar32>(character)) != 0;
}

char32_t PopupProfile::ValidateInput(const std::string& text, int /*charIndex*/, char32_t addedChar) const {
    // Counts decoded characters, not bytes: 16 two-byte letters take 32 bytes but just reach the
    // limit. With 15 in the field one more can go in; with 16 even a letter is refused.
    if (static_cast<int>(engine::Utf8::Decode(text).size()) >= NameLimit) {
        engine::Log::Info("Input limit reached: " + engine::Utf8::Encode(addedChar));
        return U'\0';
    }
    if (IsLetterOrDigit(addedChar)) return addedChar;
    engine::Log::Info("Not a letter: " + engine::Utf8::Encode(addedChar));
    return U'\0';
}

void PopupProfile::OnInputEndEdit() {
    engine::InputField* field = inputField.Get();
    if (!field) return;
    const std::string text = field->Text();
    engine::Log::Info(text);
    // Leaving the field without a change must neither write the save nor report a name change.
    if (text == _currentPlayerName) return;
    _currentPlayerName = text;
    DataManager& data = DataManager::Instance();
    data.UserData.SetPlayerName(text);
    data.SaveUserData();
    GameCalls::Event("profile_change_name");
}

void PopupProfile::ToggleMusic() {
    // The flip happens while the event name is being built, so it comes before UpdateButtons
    // redraws the pictures.
    GameCalls::Event("setting_music_" + BoolText(FlipMusic()));
    UpdateButtons();
}

void PopupProfile::ToggleSound() {
    GameCalls::Event("setting_sound_" + BoolText(FlipSound()));
    UpdateButtons();
}

void PopupProfile::ToggleVibration() {
    GameCalls::Event("setting_vibra_" + BoolText(FlipVibration()));
    UpdateButtons();
}

void PopupProfile::TogglePolicy() {
    GameCalls::Click();
    PolicyPage::Open();
}

void PopupProfile::UpdateButtons() {
    GameCalls::Click();
    ShowSwitchPictures();
}
