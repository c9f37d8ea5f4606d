/*
 * Drives the settings popups and the switch component through simulated frames and checks what
 * they leave behind: pictures, time scale, opened links, logged events, ad requests and the stored
 * settings. SetUp gives a test its services in the "Main" scene; the test then sets any stored
 * values it wants, builds its popup or switch, and acts on it. Closing and going home pass through
 * the recording ad bridge, which either runs the popup's callback at once or holds it until
 * CloseInterstitial, so a test can look at the state in between. Most later effects depend on game
 * time and need frames to be stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DelayCall.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/ui/PopupController.h"
#include "foundation/ui/PopupSetting.h"
#include "foundation/ui/PopupSettingsGamePlay.h"
#include "foundation/ui/ToggleSetting.h"
#include "foundation/ui/UIManager.h"
#include "platform/events/EventLog.h"
#include "platform/firebase/SimulatedFirebaseAnalytics.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/foundation/ui/UiFixture.h"
#include "toolkit/analytics/NqAnalytics.h"
#include "toolkit/analytics/NqLevelTracking.h"
#include "toolkit/common/NqCommonConst.h"

using engine::Log;
using NqToolKit::LevelTrackingMode;
using NqToolKit::NqCommonConst;

namespace {

using Calls = std::vector<std::string>;
// Written to PolicyLink in SetUp and expected back from UrlOpener, so the popup has to pass the
// link on unchanged.
constexpr const char* kPolicy = "https://vestique.example/policy";

// The scene changer as the settings popup sees it: records the names and loads the scene.
class RecordingSceneChanger : public engine::Component, public ISceneChanger {
public:
    // Records the name, then loads through the engine, so a test can tell a load that went through
    // the changer (name in sceneHistory) from one that merely changed the active scene.
    void LoadScene(const std::string& newScene) override {
        sceneHistory.push_back(newScene);
        GetEngine().Scenes().LoadScene(newScene);
    }
    std::vector<std::string> sceneHistory;
};

// The persistent objects of a run: the audio front, the start-up object with its ad bridge, the
// analytics module and the scene changer; the home, battle and makeover scenes.
class SettingsPopupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The lambda runs whatever `build` holds when the scene is loaded. Enter leaves an empty
        // builder behind, so "SelfCare" comes up without objects of its own.
        engine.Scenes().AddToBuild("SelfCare", [this] { build(); });
        // Preferences move to memory before the DataManager is reset, so the instance created next
        // starts against the memory store.
        engine::PlayerPrefs::UseMemory();
        DataManager::ResetInstance();
        engine::UrlOpener::Reset();
        NqCommonConst::Reset();
        // Assigned after Reset, so that the reset cannot overwrite it.
        NqCommonConst::PolicyLink = kPolicy;
        // The scene is entered before the objects below are created, so this load cannot remove
        // them.
        Enter("Main");
        engine::GameObject& audioObject = engine.CreateObject("AudioManager");
        // The group holds a single clip, so a click sound can come out as nothing but "Click_1",
        // the name that Clicks() counts.
        audioObject.AddComponent<SoundLibrary>(std::vector<SoundLibrary::SoundGroup>{{"Click_sfx", {{"Click_1"}}}});
        audio = &audioObject.AddComponent<AudioManager>();
        holder = &Persistent("MainController").AddComponent<FakeAdHolder>();
        // The holder keeps a bare pointer to the fixture's bridge; a test sets it to null to play
        // the time before ads are available.
        holder->bridge = &bridge;
        engine::GameObject& module = Persistent("NqFirebase");
        analytics = &module.AddComponent<NqToolKit::NqAnalytics>();
        // These flags are set by hand in place of a Firebase start-up, so that events get through
        // to the log that Events() reads.
        analytics->IsFirebaseInitialized = true;
        analytics->EnableAnalytics = true;
        levelTracking = &module.AddComponent<NqToolKit::NqLevelTracking>();
        changer = &Persistent("SceneChanger").AddComponent<RecordingSceneChanger>();
    }

    // For objects that must outlast a scene load. The scene changer is one: it loads "Main"
    // itself, and its history is read afterwards.
    engine::GameObject& Persistent(const std::string& name) {
        engine::GameObject& object = engine.CreateObject(name);
        engine::DontDestroyOnLoad(object);
        return object;
    }

    // Created and started as a scene's popup is, then hidden.
    void StartHidden(engine::GameObject& object) {
        // The frame has to pass while the object is active, so that its components get their start
        // before it is hidden. Without it their start-up would fall into the first showing and mix
        // with what the test measures.
        object.SetActive(true);
        engine.Step();
        object.SetActive(false);
    }

    // The in-game popup as the persistent holder keeps it, started.
    PopupSettingsGamePlay& MakeGamePlayPopup() {
        // The popup is built under the persistent manager object and so survives the load of
        // "Main" that its own home button causes. Version text and stored settings that a test
        // wants to see at start must be set before this call.
        engine::GameObject& managerObject = Persistent("UIManager");
        PopupSettingsGamePlay& popup = PopupSettingsGamePlay::Build(managerObject.GetTransform());
        managerObject.AddComponent<UIManager>().popupSettings = &popup;
        StartHidden(popup.GetGameObject());
        return popup;
    }

    // The catalogue with its loading overlay, hidden once it has started.
    LoadingScreen& MakeCatalogueWithOverlay() {
        LoadingScreen& overlay = LoadingScreen::Build(engine);
        // The data root and the overlay are both in place before the frame below starts the
        // AssetsManager.
        engine::Resources::SetDataRoot(std::filesystem::path(VESTIQUE_SOURCE_DIR) / "tests/fixtures/content");
        AssetsManager& assets = engine.CreateObject("AssetsManager").AddComponent<AssetsManager>();
        assets.loadingScreen = &overlay;
        engine.Step();
        // Hiding takes time, so a second is stepped to let it finish; the overlay is then known to
        // be off, and finding it active later means the home button brought it back.
        overlay.Hide();
        engine.StepSeconds(1.0f, 0.1f);
        // Ad requests made up to here are dropped, so the test can compare the whole list with its
        // own.
        bridge.calls.clear();
        return overlay;
    }

    // Joins the picture names in the fixed order sound, music, vibration, so one comparison covers
    // all three switches, as in "sound_on music_off vibra_on".
    static std::string Pictures(const PopupSettingsGamePlay& popup) {
        return popup.btnSound->GetComponent<engine::Image>()->Picture() + " " +
               popup.btnMusic->GetComponent<engine::Image>()->Picture() + " " +
               popup.btnVibration->GetComponent<engine::Image>()->Picture();
    }

    // A running total from the mixer's log, not a count since the last call; tests take the value
    // before an action and compare the difference.
    int Clicks() { return engine::AudioMixer::For(engine).Log().Count(engine::AudioAction::PlayOneShot, "Click_1"); }

    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& record : platform::EventLog::RecordsOf(platform::SimulatedFirebaseAnalytics::EVENT_SERVICE))
            names.push_back(record.name);
        return names;
    }

    // Matches whole names; a name that is absent gives 0.
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // The stored record as the next run reads it.
    static SettingData StoredSettings() {
        // Dropping the instance forces the next one to load what was saved, so a change held just
        // in memory would not show up. The result is a copy, and later writes go through the new
        // instance.
        DataManager::ResetInstance();
        return DataManager::Instance().SettingData;
    }

    platform::PlatformDriver driver;
    RecordingAdBridge bridge;
    // The engine owns the components behind these pointers. A test that destroys one of the
    // objects must not use its pointer afterwards.
    FakeAdHolder* holder = nullptr;
    AudioManager* audio = nullptr;
    NqToolKit::NqAnalytics* analytics = nullptr;
    NqToolKit::NqLevelTracking* levelTracking = nullptr;
    RecordingSceneChanger* changer = nullptr;
};

TEST_F(SettingsPopupTest, OpeningLogsTheEventShowsTheSwitchesAndHoldsGameTimeUntilTheClosingAdIsOver) {
    engine::Application::SetVersion("1.4.2");
    // Stored before the popup is made, so that the music switch has to pick up the off state by
    // itself.
    DataManager::Instance().SettingData.SetMusic(false);
    PopupSettingsGamePlay& popup = MakeGamePlayPopup();
    EXPECT_EQ(popup.versionText->Text(), "Version 1.4.2");
    bool delayed = false;

    popup.Show(false);
    // Half a second of game time, requested while the scale is 0. The 3 s stepped below must not
    // trigger it, but the 0.6 s after the resume must.
    DelayCall::Call(0.5f, [&] { delayed = true; });
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Pictures(popup), "sound_on music_off vibra_on");
    EXPECT_EQ(Count(Events(), "home_setting"), 1);
    engine.StepSeconds(3.0f, 0.1f);
    EXPECT_FALSE(delayed) << "game time stands still while the popup is open";

    // From here the bridge holds the callback it is given instead of running it, which keeps the
    // popup between the click and its closing.
    bridge.showAds = true;
    const int clicksBefore = Clicks();
    popup.btnClose->Click();
    EXPECT_EQ(Clicks(), clicksBefore + 1);
    EXPECT_EQ(bridge.calls, Calls{"ShowInterstitial inter_setting_close"});
    engine.StepSeconds(1.0f, 0.1f);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf()) << "hidden only once the interstitial is over";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(delayed);

    // The time scale is back inside the callback, with no frame needed; hiding the popup takes
    // some frames more.
    ASSERT_TRUE(bridge.CloseInterstitial());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_TRUE(delayed);

    popup.Show(false);
    EXPECT_EQ(Count(Events(), "home_setting"), 2) << "logged at every opening";
}

TEST_F(SettingsPopupTest, ButtonsSayWhatTheyDoAndSwitchesShowTheirState) {
    PopupSettingsGamePlay& popup = MakeGamePlayPopup();
    // The caption serves twice: as the expected text and as the message that tells which button
    // failed.
    struct Case {
        engine::WeakRef<engine::Button> button;
        const char* caption;
    };
    for (const Case& c : {Case{popup.btnClose, "X"}, Case{popup.btnHome, "Home"}, Case{popup.btnPolicy, "Privacy policy"}}) {
        ASSERT_NE(Widgets::Caption(*c.button), nullptr) << c.caption;
        EXPECT_EQ(Widgets::Caption(*c.button)->Text(), c.caption);
    }
    // A switch has no caption, so its on or off picture is what it shows; its name stands under it.
    engine::Transform& panel = *popup.btnSound->GetTransform().Parent();
    for (const Case& c : {Case{popup.btnSound, "Sound"}, Case{popup.btnMusic, "Music"}, Case{popup.btnVibration, "Vibration"}}) {
        EXPECT_EQ(Widgets::Caption(*c.button), nullptr) << c.caption;
        // The label is a sibling of the switch, not a child: it is looked up on the panel by the
        // switch object's name with "Name" appended.
        engine::Transform* name = panel.Find(c.button->GetGameObject().Name() + "Name");
        ASSERT_NE(name, nullptr) << c.caption;
        EXPECT_EQ(name->GetGameObject().GetComponent<engine::Label>()->Text(), c.caption);
    }
}

TEST_F(SettingsPopupTest, SwitchesStoreAtOnceAndTurnTheirChannelFullyOnOrOff) {
    // Levels other than 0 and 1 make the cases distinguishable: if switching music back on
    // restored the earlier level, 0.6 would be read instead of 1.
    audio->musicVolume = 0.6f;
    audio->ambientVolume = 0.7f;
    PopupSettingsGamePlay& popup = MakeGamePlayPopup();
    popup.Show(false);
    const int clicksBefore = Clicks();

    popup.btnMusic->Click();
    EXPECT_EQ(audio->musicVolume, 0.0f);
    EXPECT_EQ(audio->ambientVolume, 0.7f) << "the ambient channel is not touched";
    EXPECT_EQ(Pictures(popup), "sound_on music_off vibra_on");
    EXPECT_FALSE(DataManager::Instance().SettingData.Music());
    popup.btnMusic->Click();
    EXPECT_EQ(audio->musicVolume, 1.0f) << "on means full volume, not the configured level";

    popup.btnSound->Click();
    EXPECT_EQ(audio->fxVolume, 0.0f);
    popup.btnVibration->Click();
    EXPECT_EQ(Pictures(popup), "sound_off music_on vibra_off");
    // Four clicks: music twice, sound, vibration. The last one is made with the effects volume
    // already at 0 and still counts, because the log records the play request and not its
    // loudness.
    EXPECT_EQ(Clicks(), clicksBefore + 4);

    // Music was switched twice and so is stored as on; sound and vibration were switched once and
    // are stored as off.
    const SettingData stored = StoredSettings();
    EXPECT_TRUE(stored.Music());
    EXPECT_FALSE(stored.Sound());
    EXPECT_FALSE(stored.Vibration());
}

TEST_F(SettingsPopupTest, SwitchesWithoutAnAudioFrontOnlyStore) {
    // Destroyed before the popup is built, so the popup finds no audio front at start either.
    // `audio` must not be used after this line.
    engine::DestroyImmediate(audio->GetGameObject());
    PopupSettingsGamePlay& popup = MakeGamePlayPopup();
    popup.ToggleSound();
    EXPECT_FALSE(AudioManager::HasInstance()) << "none is made: it applies the stored settings when made";
    EXPECT_FALSE(StoredSettings().Sound());
}

TEST_F(SettingsPopupTest, PolicyOpensTheToolkitLinkWithoutAClickAndAnEmptyLinkIsRefused) {
    PopupSettingsGamePlay& popup = MakeGamePlayPopup();
    popup.Show(false);
    const int clicksBefore = Clicks();
    popup.btnPolicy->Click();
    EXPECT_EQ(engine::UrlOpener::Opened(), Calls{kPolicy});
    // Unlike the close button and the switches, the policy button plays no click sound.
    EXPECT_EQ(Clicks(), clicksBefore);

    NqCommonConst::PolicyLink.clear();  // before the toolkit has started
    popup.btnPolicy->Click();
    // The list still has just the entry from the first click, so the second opened nothing.
    EXPECT_EQ(engine::UrlOpener::Opened(), Calls{kPolicy});
}

TEST_F(SettingsPopupTest, AnEmptyVersionReadsVersionAndASpace) {
    engine::Application::SetVersion("");
    EXPECT_EQ(MakeGamePlayPopup().versionText->Text(), "Version ");
}

TEST_F(SettingsPopupTest, HomeFromTheMakeoverEndsItsLevelAsAWinThenLoadsMainBehindTheOverlay) {
    // Loaded through the engine and not the changer, so sceneHistory stays empty until the home
    // button adds to it.
    engine.Scenes().LoadScene("SelfCare");
    LoadingScreen& overlay = MakeCatalogueWithOverlay();
    PopupSettingsGamePlay& popup = MakeGamePlayPopup();
    // Opens a level, so that going home has one to end.
    levelTracking->LogLevelStart(3, LevelTrackingMode::Makeover, 500, -1);
    popup.Show(false);
    bridge.showAds = true;

    // Home goes through two interstitials in turn. When the first is over, the level is ended, the
    // overlay appears and the popup asks for its closing interstitial; the bridge holds both
    // callbacks, so the stages can be checked one by one.
    popup.btnHome->Click();
    EXPECT_EQ(bridge.calls, Calls{"ShowInterstitial inter_home"});
    EXPECT_EQ(Count(Events(), "level_end"), 0);
    ASSERT_TRUE(bridge.CloseInterstitial());
    EXPECT_EQ(Count(Events(), "level_end"), 1);
    EXPECT_EQ(bridge.calls, (Calls{"ShowInterstitial inter_home", "ShowInterstitial inter_setting_close"}));
    EXPECT_TRUE(overlay.GetGameObject().ActiveSelf());
    // Two seconds would be ample for the scene change, but the time scale is still 0 while the
    // second interstitial is open.
    engine.StepSeconds(2.0f, 0.1f);
    EXPECT_TRUE(changer->sceneHistory.empty()) << "the delays wait for the closing interstitial";

    ASSERT_TRUE(bridge.CloseInterstitial());
    // Brackets the delay before the load: nothing after 0.4 s of resumed time, "Main" requested by
    // 0.6 s.
    engine.StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(changer->sceneHistory.empty());
    engine.StepSeconds(0.2f, 0.1f);
    EXPECT_EQ(changer->sceneHistory, Calls{"Main"});
    EXPECT_EQ(engine.Scenes().GetActiveScene().name, "Main");
    EXPECT_TRUE(overlay.GetGameObject().ActiveSelf());
    // The overlay outlasts the scene change and has gone 1.6 s later.
    engine.StepSeconds(1.6f, 0.1f);
    EXPECT_FALSE(overlay.GetGameObject().ActiveSelf());
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SettingsPopupTest, HomeFromTheBattleLeavesTheLevelOpen) {
    // Entering "Gameplay" also creates the fake battle screen, whose counter is read below.
    Enter("Gameplay");
    PopupSettingsGamePlay& popup = MakeGamePlayPopup();
    levelTracking->LogLevelStart(2, LevelTrackingMode::PK, 100, -1);
    // Passing true switches on the battle's canvas background, counted once by the fake screen.
    popup.Show(true);
    EXPECT_EQ(battleScreen->on, 1);

    popup.btnHome->Click();
    // `showAds` is off, so the bridge runs each callback at once and a single click passes through
    // both requests.
    EXPECT_EQ(bridge.calls, (Calls{"ShowInterstitial inter_home", "ShowInterstitial inter_setting_close"}));
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_EQ(changer->sceneHistory, Calls{"Main"});
    // Level 2 was started in PK mode; unlike a makeover level, it gets no level_end on the way
    // home.
    EXPECT_EQ(Count(Events(), "level_end"), 0);
}

TEST_F(SettingsPopupTest, WithoutTheAdBridgeOrSceneChangerClosingAndGoingHomeStillHappen) {
    // The holder is still there but hands out null, so the popup has to go on without an
    // interstitial and its callback.
    holder->bridge = nullptr;  // before the remote configuration is done
    engine::DestroyImmediate(changer->GetGameObject());
    Enter("Gameplay");
    PopupSettingsGamePlay& popup = MakeGamePlayPopup();
    popup.Show(false);
    popup.btnClose->Click();
    // Time resumes within the click itself, as there is no ad to wait for; the popup is hidden a
    // few frames later.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    engine.StepSeconds(0.3f, 0.1f);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());

    popup.Show(false);
    popup.btnHome->Click();
    engine.StepSeconds(0.6f, 0.1f);
    EXPECT_EQ(engine.Scenes().GetActiveScene().name, "Main");
    // The log line shows which way was taken: with no changer, the scene is loaded directly.
    EXPECT_TRUE(Log::Contains("No scene changer: loading 'Main' without recording it"));
}

TEST_F(SettingsPopupTest, UiManagerPersistsAndTakesTheCanvasOnItsObject) {
    // Made with CreateObject and not Persistent, so outlasting the load below is the manager's own
    // doing.
    engine::GameObject& object = engine.CreateObject("UIManager");
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    UIManager& manager = object.AddComponent<UIManager>();
    engine.Step();
    // The manager's canvas is not assigned here; by the end of the first frame it has found the
    // one on its object.
    EXPECT_EQ(manager.canvas.Get(), &canvas);
    engine.Scenes().LoadScene("Gameplay");
    EXPECT_EQ(&UIManager::Instance(), &manager);
}

// The simple family's settings popup.
class PopupSettingTest : public SettingsPopupTest {
protected:
    // The popup comes back neither started nor hidden; the tests below do that themselves, because
    // one of them needs it active when the controller starts.
    PopupSetting& MakePopupSetting() { return PopupSetting::Build(engine.CreateObject("Canvas").GetTransform()); }
};

TEST_F(PopupSettingTest, HoldsTheGameWhileOpenAndClosesThroughTheInterstitial) {
    PopupSetting& popup = MakePopupSetting();
    StartHidden(popup.GetGameObject());

    popup.Show();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    popup.BtnPolicy->Click();
    EXPECT_EQ(engine::UrlOpener::Opened(), Calls{kPolicy});

    bridge.showAds = true;
    popup.BtnClose->Click();
    EXPECT_EQ(bridge.calls, Calls{"ShowInterstitial inter_setting_close"});
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    ASSERT_TRUE(bridge.CloseInterstitial());
    // No frame is stepped here: this popup is hidden within the callback, while the in-game one
    // takes a few frames.
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(PopupSettingTest, TheControllerHidesItAtStartThroughTheInterstitialOrAtOnceWithoutTheBridge) {
    PopupSetting& popup = MakePopupSetting();
    popup.GetGameObject().SetActive(true);
    PopupController& controller = Persistent("PopupController").AddComponent<PopupController>();
    // Assigned before the first frame, since the controller hides its popups when it starts.
    controller.PopupSetting = &popup;
    holder->bridge = nullptr;
    engine.Step();
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_TRUE(bridge.calls.empty());

    holder->bridge = &bridge;
    // The popup is already hidden, yet the interstitial is requested again. With `showAds` off its
    // callback runs at once, so the time scale is 1 straight after.
    controller.HideAllPopup();
    EXPECT_EQ(bridge.calls, Calls{"ShowInterstitial inter_setting_close"});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// A switch on its toggle's object, with its two icons and the "Background" child.
class ToggleSettingTest : public SettingsPopupTest {
protected:
    // Bare pointers into one built switch, valid as long as its object lives; `background` is null
    // when there is no child of that name.
    struct Switch {
        ToggleSetting* setting;
        engine::Toggle* toggle;
        engine::GameObject* iconOn;
        engine::GameObject* iconOff;
        engine::Image* background;
    };

    Switch MakeSwitch(SettingEnum type) {
        ToggleSetting& setting = ToggleSetting::Build(engine.CreateObject("Settings").GetTransform(), type);
        // The frame lets the switch start and take its state from the stored setting, so that
        // setting must be written before MakeSwitch is called.
        engine.Step();
        engine::Transform* background = setting.GetTransform().Find(ToggleSetting::BackgroundName);
        return {&setting, setting.GetComponent<engine::Toggle>(), setting.IconOn.Get(), setting.IconOff.Get(),
                background ? background->GetGameObject().GetComponent<engine::Image>() : nullptr};
    }

    // Goes through StoredSettings and so replaces the DataManager instance; a switch that is
    // already built writes its next change through the new one.
    static bool Stored(SettingEnum type) {
        const SettingData stored = StoredSettings();
        switch (type) {
            case SettingEnum::MUSIC: return stored.Music();
            case SettingEnum::SOUND: return stored.Sound();
            case SettingEnum::VIBRATION: return stored.Vibration();
        }
        // Reached just for a value outside the three enumerators.
        return true;
    }
};

TEST_F(ToggleSettingTest, EachSwitchIsOnWhileItsSettingIsOffAndStoresTheOppositeOfItsState) {
    // The toggle is the inverse of the setting: toggle off means setting on, the "on" icon and
    // background alpha 1; toggle on means setting off, the "off" icon and alpha 0. A full round
    // trip is made for each type.
    for (SettingEnum type : {SettingEnum::MUSIC, SettingEnum::SOUND, SettingEnum::VIBRATION}) {
        // Adds the number of the setting to a failure, as the checks are the same for all three.
        SCOPED_TRACE(static_cast<int>(type));
        Switch made = MakeSwitch(type);
        EXPECT_FALSE(made.toggle->IsOn()) << "every setting starts on";
        EXPECT_TRUE(made.iconOn->ActiveSelf());
        EXPECT_FALSE(made.iconOff->ActiveSelf());
        EXPECT_EQ(made.background->Alpha(), 1.0f);

        made.toggle->SetIsOn(true);
        EXPECT_FALSE(Stored(type));
        EXPECT_FALSE(made.iconOn->ActiveSelf());
        EXPECT_TRUE(made.iconOff->ActiveSelf());
        EXPECT_EQ(made.background->Alpha(), 0.0f);

        made.toggle->SetIsOn(false);
        EXPECT_TRUE(Stored(type));
        EXPECT_TRUE(made.iconOn->ActiveSelf());
    }
}

TEST_F(ToggleSettingTest, AStoredOffSettingStartsTheToggleOnAndTheChannelsWaitForTheNextStart) {
    DataManager::Instance().SettingData.SetMusic(false);
    Switch music = MakeSwitch(SettingEnum::MUSIC);
    EXPECT_TRUE(music.toggle->IsOn());
    EXPECT_TRUE(music.iconOff->ActiveSelf());
    EXPECT_EQ(music.background->Alpha(), 0.0f);

    Switch sound = MakeSwitch(SettingEnum::SOUND);
    // Stores sound as off but leaves the effects volume at 1, whereas the popup's sound button
    // turns it to 0 at once.
    sound.toggle->SetIsOn(true);
    EXPECT_FALSE(StoredSettings().Sound());
    EXPECT_EQ(audio->fxVolume, 1.0f);
}

}  // namespace
