/*
 * Checks the popups: the shared base with its close button, scale punch and click sound, the alert
 * and confirm dialogs, and the controller that holds them. The fixture sets up an audio manager
 * with a single click sound, so the sounds played can be counted exactly. Popups bind their
 * buttons when they start, so a test steps the engine once before it clicks anything. Most tests
 * then put the popup away quietly and go through Show, the buttons and Hide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/app/AudioManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/GameController.h"
#include "foundation/ui/PopupAlert.h"
#include "foundation/ui/PopupConfirm.h"
#include "foundation/ui/PopupController.h"
#include "tests/foundation/ui/UiFixture.h"

using engine::Log;
using engine::Vector3;

namespace {

class PopupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Enter("Main");
        engine::GameObject& audio = engine.CreateObject("AudioManager");
        // The group holds one clip, so whichever way a clip is picked from it, the click is
        // "Click_1" and Clicks can count it.
        audio.AddComponent<SoundLibrary>(std::vector<SoundLibrary::SoundGroup>{{"Click_sfx", {{"Click_1"}}}});
        audio.AddComponent<AudioManager>();
        canvas = &engine.CreateObject("PopupCanvas");
    }

    int Clicks() { return engine::AudioMixer::For(engine).Log().Count(engine::AudioAction::PlayOneShot, "Click_1"); }

    engine::Button& MakeButton(const std::string& name, engine::Transform& parent) {
        return engine.CreateObject(name, &parent).AddComponent<engine::Button>();
    }

    // A popup with its body and close button, its fields set before its creation hook runs, as a
    // scene holds it.
    template <typename Popup>
    Popup& MakePopup(const std::string& name, bool withClose = true) {
        engine::GameObject& object = engine.CreateObject(name);
        // Inactive while it is put together, because an active object would run the creation hook
        // as soon as the component is added, before MainObj and BtnClose are set.
        object.SetActive(false);
        engine::GameObject& body = engine.CreateObject("Main", &object.GetTransform());
        // A scale other than 1, so a punch that settled at a fixed 1 instead of the body's own
        // scale would fail the tests.
        body.GetTransform().SetLocalScale({0.9f, 0.9f, 1.0f});
        Popup& popup = object.AddComponent<Popup>();
        popup.MainObj = &body;
        if (withClose) popup.BtnClose = &MakeButton("BtnClose", object.GetTransform());
        object.SetActive(true);
        return popup;
    }

    // The step runs the popup's start. Switching the object off directly instead of calling Hide
    // plays no click, so a later count holds just what the test itself did.
    void StartAndHide(BasePopup& popup) {
        popup.GetGameObject().SetActive(true);
        engine.Step();
        popup.GetGameObject().SetActive(false);
    }

    // A popup as a scene builds it, shown at its start.
    template <typename Popup>
    Popup& Built() {
        Popup& popup = Popup::Build(canvas->GetTransform());
        popup.GetGameObject().SetActive(true);
        return popup;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(PopupTest, StartLogsTheCloseButtonAndBindsIt) {
    BasePopup& popup = MakePopup<BasePopup>("Popup");
    bool hiddenFirst = false;
    // Notes whether the object is already inactive when the callback runs, which proves that the
    // popup hides before it tells its listeners.
    popup.CloseCallback.Add([&] { hiddenFirst = !popup.GetGameObject().ActiveSelf(); });
    engine.Step();
    // Two log entries contain this text when there is a close button. Without one, a single "Popup
    // Start " entry is left, as the next test shows.
    EXPECT_EQ(Log::Count(engine::LogLevel::Info, "Popup Start BtnClose (Button)"), 2);

    popup.BtnClose->Click();
    EXPECT_TRUE(Log::Contains("Call back click button close"));
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_TRUE(hiddenFirst);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(PopupTest, PopupWithoutACloseButtonLogsOnceAndStillShowsAndHides) {
    BasePopup& popup = MakePopup<BasePopup>("Popup", false);
    StartAndHide(popup);
    EXPECT_EQ(Log::Count(engine::LogLevel::Info, "Popup Start "), 1);
    popup.Show();
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    popup.Hide();
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    // Show and Hide play one click each; StartAndHide added none.
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(PopupTest, ShowPunchesTheBodyOnRealTimeWhileTheGameIsPausedAndSettlesAtItsScale) {
    BasePopup& popup = MakePopup<BasePopup>("Popup");
    StartAndHide(popup);
    engine::Transform& body = popup.MainObj->GetTransform();
    // With the time scale at 0, a punch on game time would never move, and a popup opened during a
    // pause would look stuck.
    engine::Time::SetTimeScale(0.0f);
    popup.Show();
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    engine.StepSeconds(0.1f, 0.02f);
    EXPECT_NE(body.LocalScale(), (Vector3{0.9f, 0.9f, 1.0f}));  // moving though game time stands still
    engine.StepSeconds(0.3f, 0.02f);
    EXPECT_EQ(body.LocalScale(), (Vector3{0.9f, 0.9f, 1.0f}));
    EXPECT_FALSE(engine::Tweens::IsTweening(body));
}

TEST_F(PopupTest, ShowingAgainMidPunchStartsFromTheOriginalScale) {
    BasePopup& popup = MakePopup<BasePopup>("Popup");
    StartAndHide(popup);
    engine::Transform& body = popup.MainObj->GetTransform();
    popup.Show();
    engine.StepSeconds(0.1f, 0.02f);
    popup.Show();
    // Show puts the body back before it punches again. Otherwise the scale reached mid-punch would
    // be taken as the new rest scale, and the body would drift with every reopening. The single
    // tween checked next shows that the old punch was replaced, not joined.
    EXPECT_EQ(body.LocalScale(), (Vector3{0.9f, 0.9f, 1.0f}));
    EXPECT_EQ(engine::TweenManager::Current().TweensOf(body).size(), 1u);
    engine.StepSeconds(0.4f, 0.02f);
    EXPECT_EQ(body.LocalScale(), (Vector3{0.9f, 0.9f, 1.0f}));
}

TEST_F(PopupTest, AlertSetsItsTextsAndKeepsTheTitleWhenNoneIsGiven) {
    PopupAlert& alert = PopupAlert::Build(canvas->GetTransform());
    alert.TitleText->SetText("Notice");
    StartAndHide(alert);

    alert.Show("Test Message!");
    EXPECT_EQ(alert.DescText->Text(), "Test Message!");
    EXPECT_EQ(alert.TitleText->Text(), "Notice");
    // An empty title counts as none given, so the earlier title stays.
    alert.Show("Second", "");
    EXPECT_EQ(alert.TitleText->Text(), "Notice");
    alert.Show("Third", "Oops");
    EXPECT_EQ(alert.TitleText->Text(), "Oops");
    EXPECT_TRUE(alert.GetGameObject().ActiveSelf());
    alert.BtnOk->Click();
    EXPECT_FALSE(alert.GetGameObject().ActiveSelf());
}

TEST_F(PopupTest, ConfirmRunsTheKeptAnswerThenHidesAndCancelWithoutACallbackOnlyHides) {
    PopupConfirm& confirm = PopupConfirm::Build(canvas->GetTransform());
    StartAndHide(confirm);
    std::vector<std::string> answers;

    // Records whether the popup was still open when the answer ran. "yes, open" in the result
    // means the callback comes first and the hiding after it, the reverse of the close button's
    // order.
    confirm.Show("Sure?", [&] { answers.push_back(confirm.GetGameObject().ActiveSelf() ? "yes, open" : "yes"); },
                 [&] { answers.push_back("no"); });
    EXPECT_EQ(confirm.DescText->Text(), "Sure?");
    confirm.BtnOk->Click();
    EXPECT_FALSE(confirm.GetGameObject().ActiveSelf());

    // The null cancel callback must replace the one from the first Show. If the old one were kept,
    // this Cancel would add "no" to the answers.
    confirm.Show("Again?", "Title", [&] { answers.push_back("second yes"); }, nullptr);
    confirm.BtnCancel->Click();
    EXPECT_FALSE(confirm.GetGameObject().ActiveSelf());
    EXPECT_EQ(answers, (std::vector<std::string>{"yes, open"}));
}

TEST_F(PopupTest, ControllerKeepsItselfAndHidesItsPopupsWhenItStartsAndTheSettingsButtonOpensOne) {
    PopupAlert& alert = Built<PopupAlert>();
    PopupConfirm& confirm = Built<PopupConfirm>();
    PopupSetting& settings = Built<PopupSetting>();
    engine::GameObject& holder = engine.CreateObject("PopupController");
    PopupController& controller = holder.AddComponent<PopupController>();
    // The popups are handed over before the first step, since the controller hides them when it
    // starts. They are still active here, so the step has something to hide.
    controller.PopupAlert = &alert;
    controller.PopupConfirm = &confirm;
    controller.PopupSetting = &settings;
    engine::GameObject& buttonObject = engine.CreateObject("GameController");
    GameController& game = buttonObject.AddComponent<GameController>();
    game._btnSetting = &MakeButton("BtnSetting", buttonObject.GetTransform());
    // The instance is set as soon as the component is added, without waiting for a step.
    EXPECT_EQ(PopupController::Instance(), &controller);

    engine.Step();
    EXPECT_FALSE(alert.GetGameObject().ActiveSelf());
    EXPECT_FALSE(confirm.GetGameObject().ActiveSelf());
    EXPECT_FALSE(settings.GetGameObject().ActiveSelf());
    // One click for each of the three popups the controller hides at its start.
    EXPECT_EQ(Clicks(), 3);

    game._btnSetting->Click();
    EXPECT_TRUE(settings.GetGameObject().ActiveSelf());
    EXPECT_EQ(Clicks(), 5);  // the button's and the popup's own

    // The popups' controller must survive the change of scene, and the same object must still be
    // the instance afterwards.
    engine.Scenes().LoadScene("Gameplay");
    EXPECT_EQ(PopupController::Instance(), &controller);
}

TEST_F(PopupTest, SettingsButtonWithoutAControllerLogsAnError) {
    engine::GameObject& buttonObject = engine.CreateObject("GameController");
    GameController& game = buttonObject.AddComponent<GameController>();
    game._btnSetting = &MakeButton("BtnSetting", buttonObject.GetTransform());
    // The step binds the settings button; a click before it would do nothing and log no error.
    engine.Step();
    game._btnSetting->Click();
    EXPECT_EQ(Log::Count(engine::LogLevel::Error, "No settings popup to open"), 1);
}

}  // namespace
