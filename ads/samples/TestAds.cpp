/*
 * Draws the debug panel anew in each GUI pass and acts on a button in the same call that draws it.
 * The stored consent picks the page: the question with its two answers, or the controls with the
 * optional buttons per network. Both pages place their buttons through Cell, which depends on the
 * sizes OnCreate takes from the screen. The ad front is initialized from Start when consent is
 * already stored, otherwise by the answer.
 */
#include "ads/samples/TestAds.h"

#include <algorithm>

#include "ads/front/Advertisements.h"
#include "ads/front/ScreenWriter.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"

namespace NqToolKit {

namespace {

// Cells of the controls, so a button that comes and goes leaves its place empty.
enum Slot {
    // The values are grid indices counted from 0. FirstDetailSlot has to stay last, since the
    // detail buttons count up from it: it is 8, the start of the third row with four columns.
    ShowDetailsSlot,
    ConsentTrueSlot,
    ConsentFalseSlot,
    ShowInterstitialSlot,
    ShowBannerSlot,
    OnScreenSlot,
    HideBannerSlot,
    SwitchBannerSlot,
    FirstDetailSlot,
};

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void TestAds::OnCreate() {
    // The divisor matches the default nrOfButtons of 4; whoever changes that field must set the
    // width too, or the row no longer fills the screen.
    buttonWidth = static_cast<float>(engine::Screen::Width()) / 4;
    // This is a whole-number division: a screen 1920 high gives rows of 147 pixels and leaves 9
    // unused at the bottom.
    buttonHeight = static_cast<float>(engine::Screen::Height() / ROWS);
}

void TestAds::Start() {
    // Without a stored answer nothing is started here; AskConsent does it after the choice.
    if (Advertisements::UserConsentWasSet()) Advertisements::Instance().Initialize();
}

engine::Rect TestAds::Cell(int index) const {
    // At least one column, so that a count of 0 or less cannot divide by zero. With four columns
    // index 5 is the second cell of the second row, at x 270 and y 147 on a 1080x1920 screen.
    const int columns = std::max(1, nrOfButtons);
    return {buttonWidth * static_cast<float>(index % columns), buttonHeight * static_cast<float>(index / columns),
            buttonWidth, buttonHeight};
}

void TestAds::OnGUI(engine::ImmediateGui& gui) {
    if (!Advertisements::UserConsentWasSet()) {
        AskConsent(gui);
    } else {
        Controls(gui);
    }
}

void TestAds::AskConsent(engine::ImmediateGui& gui) {
    gui.Label({0, 0, buttonWidth * static_cast<float>(nrOfButtons), buttonHeight * QUESTION_ROWS}, CONSENT_QUESTION);
    // The answers start on the row below the question: 3 rows of 4 cells put them at indices 12
    // and 13.
    const int firstCell = QUESTION_ROWS * nrOfButtons;
    Advertisements& front = Advertisements::Instance();
    if (gui.Button(Cell(firstCell), "Personalized")) {
        // The consent is set before the start, so that initialization already finds the answer.
        front.SetUserConsent(true);
        front.Initialize();
    }
    if (gui.Button(Cell(firstCell + 1), "Random")) {
        front.SetUserConsent(false);
        front.Initialize();
    }
}

void TestAds::Controls(engine::ImmediateGui& gui) {
    Advertisements& front = Advertisements::Instance();
    const engine::WeakRef<TestAds> self(this);
    if (gui.Button(Cell(ShowDetailsSlot), "Show Details")) showDetails = !showDetails;
    // Here only the consent changes; the front is not initialized again.
    if (gui.Button(Cell(ConsentTrueSlot), "Consent:\nTrue")) front.SetUserConsent(true);
    if (gui.Button(Cell(ConsentFalseSlot), "Consent:\nFalse")) front.SetUserConsent(false);
    // The availability test comes first and short-circuits, so without a loaded ad the button is
    // not even drawn and cannot be pressed.
    if (front.IsInterstitialAvailable() && gui.Button(Cell(ShowInterstitialSlot), "Show Interstitial")) {
        front.ShowInterstitial(TEST_PLACEMENT, Advertisements::TextAction([self](const std::string& advertiser) {
                                   if (TestAds* panel = self.Get()) panel->InterstitialClosed(advertiser);
                               }));
    }
    if (gui.Button(Cell(ShowBannerSlot), "Show Banner")) front.ShowBanner();
    if (gui.Button(Cell(OnScreenSlot), "On Screen?")) {
        ScreenWriter::Write("Banner is on screen: " + TrueFalse(front.isBannerOnScreen));
    }
    if (gui.Button(Cell(HideBannerSlot), "Hide Banner")) front.HideBanner();
    if (gui.Button(Cell(SwitchBannerSlot), "Switch Banner")) {
        front.ShowBanner();
        bottom = !bottom;
    }
    // Read after the toggle above, so a press on the details button takes effect within the same
    // pass.
    if (showDetails) Details(gui, FirstDetailSlot);
}

void TestAds::Details(engine::ImmediateGui& gui, int firstCell) {
    Advertisements& front = Advertisements::Instance();
    const engine::WeakRef<TestAds> self(this);
    // Every network keeps its cell while its interstitial comes and goes.
    int cell = firstCell;
    for (const Advertiser& entry : front.GetInterstitialAdvertisers()) {
        // The cell is taken before the availability test, so a skipped network still uses it up.
        // With three networks and nothing loaded for the second, the buttons are at 8 and 10, and
        // the banner buttons start at 11.
        const int own = cell++;
        if (!entry.advertiserScript || !entry.advertiserScript->IsInterstitialAvailable()) continue;
        if (gui.Button(Cell(own), NameOf(entry.advertiser) + " Interstitial")) {
            // Copied by value for the callback, which may run after this loop and its reference
            // into the front's list have ended.
            const SupportedAdvertisers network = entry.advertiser;
            front.ShowInterstitial(network, TEST_PLACEMENT, Advertisements::Action([self, network] {
                                       if (TestAds* panel = self.Get()) panel->InterstitialClosed(NameOf(network));
                                   }));
        }
    }
    for (const Advertiser& entry : front.GetBannerAdvertisers()) {
        if (gui.Button(Cell(cell++), NameOf(entry.advertiser) + " Banner")) front.ShowBanner(entry.advertiser);
    }
}

void TestAds::InterstitialClosed(const std::string& advertiser) {
    // Both outputs depend on the front's debug flag; without it the closing leaves no line.
    if (!Advertisements::Instance().debug) return;
    const std::string line = "Interstitial closed from: " + advertiser + " -> Resume Game ";
    engine::Log::Info(line);
    ScreenWriter::Write(line);
}

void TestAds::CompleteMethod(bool completed, const std::string& advertiser) {
    if (!Advertisements::Instance().debug) return;
    const std::string line = "Closed rewarded from: " + advertiser + " -> Completed " + TrueFalse(completed);
    engine::Log::Info(line);
    ScreenWriter::Write(line);
}

TestAds& TestAds::Build(engine::Engine& engine) { return engine.CreateObject("TestAds").AddComponent<TestAds>(); }

}  // namespace NqToolKit
