/*
 * Opens the profile popup from the home and works it as a player would: the name field, the sound,
 * music and vibration switches, and the close button. Open brings up a settled popup, and the name
 * tests go on through Field or through the event system. Results are read from the widgets, the
 * logged events, the calls made to the bridge and the saved user data. To prove that a name was
 * saved, the tests drop the DataManager instance and read the name from a new one.
 */
#include "home/screen/PopupProfile.h"

#include <clocale>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Image.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/save/PlayerPrefsData.h"
#include "engine/ui/EventSystem.h"
#include "tests/home/HomeBed.h"
#include "tests/support/PointerGestures.h"

namespace {

class PopupProfileTest : public HomeBed {
protected:
    // The tutorial flag has to be set before the home is entered, or the first-run spotlight would
    // be up. The step after the click gives the popup one frame before its fields are read.
    PopupProfile& Open() {
        PlayerPrefsData::SetTutorialBattleFinished(true);
        EnterHome();
        Find<engine::Button>("ProfileButton").Click();
        engine.Step();
        return Find<PopupProfile>("PopupProfile");
    }
    // Focuses first, because the callers type into the field directly and do not tap it.
    engine::InputField& Field(PopupProfile& popup) {
        engine::InputField& field = *popup.inputField;
        field.Focus();
        return field;
    }
};

TEST_F(PopupProfileTest, OpensAfterItsInterstitialWithNameRankAndVersion) {
    PopupProfile& popup = Open();
    EXPECT_EQ(Count("home_info"), 1);
    EXPECT_EQ(bridge.calls.back(), "ShowInterstitial inter_home");
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.inputField->Text(), "You");
    EXPECT_EQ(popup.rank->Text(), "Beginner");
    EXPECT_EQ(popup.exp->Text(), "0");
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // version number itself open.
    EXPECT_EQ(popup.versionText->Text().rfind("Version ", 0), 0u);
}

TEST_F(PopupProfileTest, NameTakesWholeLettersAndDigitsOfAnyScriptUpToSixteen) {
    PopupProfile& popup = Open();
    engine::InputField& field = Field(popup);
    field.SetTextWithoutNotify("");
    // Passing null only queries the locale. The answer is copied because a later setlocale call
    // may overwrite the buffer it points to.
    const std::string localeBefore = std::setlocale(LC_CTYPE, nullptr);
    struct Case {
        const char* typed;
        const char* kept;
        const char* log;
    };
    // A refused character is dropped and logged while the rest of the input goes on: "a b" keeps
    // "ab" and logs the space, which is why that message ends in two spaces. The escaped bytes are
    // one four-byte UTF-8 character and must be refused and logged as a whole, not byte by byte.
    const Case cases[] = {
        {"Anna7", "Anna7", nullptr},
        {"Зоя", "Зоя", nullptr},
        {"美羽", "美羽", nullptr},
        // Decimal digits of any script count; other numerals do not.
        {"٣", "٣", nullptr},
        {"½", "", "Not a letter: ½"},
        {"a b", "ab", "Not a letter:  "},
        {"x\xF0\x9F\x98\x80", "x", "Not a letter: \xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a message from an earlier one cannot satisfy the check.
        engine::Log::ClearCaptured();
        field.SetTextWithoutNotify("");
        field.Type(c.typed);
        EXPECT_EQ(field.Text(), c.kept) << c.typed;
        if (c.log) {
            EXPECT_TRUE(engine::Log::Contains(c.log)) << c.typed;
        }
    }
    field.SetTextWithoutNotify("");
    // The letter takes two bytes in UTF-8, so the 16 that are kept fill 32 bytes: the limit counts
    // characters, not bytes.
    field.Type("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
    EXPECT_EQ(field.Text(), "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ") << "the 17th character is refused";
    EXPECT_TRUE(engine::Log::Contains("Input limit reached: Ж"));
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), localeBefore) << "classifying leaves the process locale alone";
}

TEST_F(PopupProfileTest, EndingTheEditSavesOnlyAChangedName) {
    PopupProfile& popup = Open();
    engine::InputField& field = Field(popup);
    // Focus and end of edit without a change in between must not log a rename.
    field.EndEdit();
    EXPECT_EQ(Count("profile_change_name"), 0);
    field.Focus();
    field.SetTextWithoutNotify("");
    field.Type("Mila");
    field.EndEdit();
    EXPECT_EQ(Count("profile_change_name"), 1);
    // Drops the data held in memory, so the name below can come only from what was saved.
    DataManager::ResetInstance();
    EXPECT_EQ(DataManager::Instance().UserData.PlayerName(), "Mila");
}

// As the player types it: a tap on the field, keys with a slip taken back, Return.
TEST_F(PopupProfileTest, ANameTypedThroughTheKeyboardIsSavedOnReturn) {
    PopupProfile& popup = Open();
    engine.StepSeconds(1.5f);  // the home's loading overlay lifts
    engine::EventSystem* events = engine::EventSystem::Current(engine);
    ASSERT_NE(events, nullptr);
    const engine::Vector2 at = vestique_test::ScreenCentre(*popup.inputField);
    // Tap returns the object it hit, which shows that nothing lies over the field at its centre.
    EXPECT_EQ(events->Tap(at.x, at.y), &popup.inputField->GetGameObject());
    ASSERT_EQ(events->Focused(), popup.inputField.Get());
    // Three presses, one for each letter of the default name "You".
    for (int i = 0; i < 3; ++i) events->PressKey(engine::KeyCode::Backspace);
    EXPECT_EQ(popup.inputField->Text(), "");
    // The backspace takes back the x and leaves "Zoë"; the space in the next input is refused, so
    // the field ends as "Zoë美羽7".
    events->Type("Zoëx");
    events->PressKey(engine::KeyCode::Backspace);
    events->Type("美羽 7");
    EXPECT_EQ(popup.inputField->Text(), "Zoë美羽7");
    EXPECT_EQ(Count("profile_change_name"), 0) << "nothing is saved while typing";
    events->PressKey(engine::KeyCode::Return);
    EXPECT_EQ(events->Focused(), nullptr);
    EXPECT_EQ(Count("profile_change_name"), 1);
    DataManager::ResetInstance();
    EXPECT_EQ(DataManager::Instance().UserData.PlayerName(), "Zoë美羽7");
}

TEST_F(PopupProfileTest, SwitchesShowTheirOnOrOffPictureUnderTheirName) {
    PopupProfile& popup = Open();
    const auto picture = [](const engine::WeakRef<engine::Button>& button) {
        return button->GetComponent<engine::Image>()->Picture();
    };
    // The list holds pointers to weak references, hence the double dereference to reach each
    // button.
    for (const auto* button : {&popup.btnSound, &popup.btnMusic, &popup.btnVibration}) {
        EXPECT_EQ(Widgets::Caption(**button), nullptr) << "a caption would hide the picture's on or off";
    }
    EXPECT_EQ(Find<engine::Label>("PopupProfile/Panel/BtnVibrationName").Text(), "Vibration");
    EXPECT_EQ(picture(popup.btnMusic), "MusicOn");
    popup.btnMusic->Click();
    EXPECT_EQ(picture(popup.btnMusic), "MusicOff");
}

// No frame is stepped between a click and its checks, so the saved setting, the manager's volume
// and the playing source's volume must all change within the click. The event name carries the
// value after the switch: the first click turns music off and logs False.
TEST_F(PopupProfileTest, MusicSwitchLogsItsNewValueAndSilencesAtOnce) {
    PopupProfile& popup = Open();
    popup.btnMusic->Click();
    EXPECT_EQ(Count("setting_music_False"), 1);
    EXPECT_FALSE(DataManager::Instance().SettingData.Music());
    EXPECT_FLOAT_EQ(AudioManager::Instance().musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::Instance().musicSource->EffectiveVolume(), 0.0f);
    popup.btnMusic->Click();
    EXPECT_EQ(Count("setting_music_True"), 1);
    popup.btnSound->Click();
    EXPECT_EQ(Count("setting_sound_False"), 1);
    popup.btnVibration->Click();
    EXPECT_EQ(Count("setting_vibra_False"), 1);
    popup.btnClose->Click();
    EXPECT_EQ(bridge.calls.back(), "ShowInterstitial inter_selfcare_info_close");
}

}  // namespace
