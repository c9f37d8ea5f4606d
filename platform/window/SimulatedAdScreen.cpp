/*
 * Draws the simulated ad networks' state over the game and passes the player's taps back to them.
 * Install switches the networks and the consent platform to wait for the player, builds the layout
 * and attaches this component to its canvas. Each Update then reads the services afresh and shows
 * or hides the banners, the full-screen cover and the consent form to match. Button listeners only
 * tell a service what the player did; the panels follow at a later Update.
 */
#include "platform/window/SimulatedAdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/admob/ConsentInformation.h"
#include "platform/admob/MobileAds.h"
#include "platform/applovin/AppLovinSdk.h"

namespace platform {
namespace {

constexpr float kSecondBannerHeightDp = 50.0f;

// The cast gives null when the slot holds some other implementation, so callers test the result.
// The service is looked up at each use and not kept, because the slot's content can be replaced.
SimulatedMobileAds* FirstNetwork() { return dynamic_cast<SimulatedMobileAds*>(&MobileAds::Current()); }
SimulatedAppLovinSdk* SecondNetwork() { return dynamic_cast<SimulatedAppLovinSdk*>(&AppLovinSdk::Current()); }
SimulatedConsentInformation* ConsentPlatform() {
    return dynamic_cast<SimulatedConsentInformation*>(&ConsentInformation::Current());
}

std::string KindName(FullScreenAd::Kind kind) {
    switch (kind) {
        case FullScreenAd::Kind::Rewarded: return "Rewarded ad";
        case FullScreenAd::Kind::AppOpen: return "App open ad";
        default: return "Interstitial ad";
    }
}

std::string KindName(AppLovinAdKind kind) {
    switch (kind) {
        case AppLovinAdKind::Rewarded: return "Rewarded ad";
        case AppLovinAdKind::AppOpen: return "App open ad";
        default: return "Interstitial ad";
    }
}

// Sizes are in pixels. The banner is anchored to the middle of the top or bottom edge and shifted
// inwards by half its height: 100 pixels high at the top gives an offset of -50. With a centred
// pivot it then lies flush with the edge.
void Place(SimulatedAdScreenLayout::Banner& banner, bool top, float width, float height, const std::string& text) {
    const float y = top ? 1.0f : 0.0f;
    banner.rect->SetAnchors({0.5f, y}, {0.5f, y});
    banner.rect->SetSizeDelta({width, height});
    banner.rect->SetAnchoredPosition({0.0f, top ? -height * 0.5f : height * 0.5f});
    banner.label->SetText(text);
    if (!banner.object->ActiveSelf()) banner.object->SetActive(true);
}

void Hide(engine::GameObject* object) {
    if (object && object->ActiveSelf()) object->SetActive(false);
}

}  // namespace

SimulatedAdScreen& SimulatedAdScreen::Install(engine::Engine& engine) {
    if (auto* first = FirstNetwork()) first->SetPlayerCloses(true);
    if (auto* second = SecondNetwork()) second->SetPlayerCloses(true);
    if (auto* consent = ConsentPlatform()) consent->SetPlayerAnswers(true);
    SimulatedAdScreenLayout layout = SimulatedAdScreenLayout::Build(engine);
    // The component sits on the canvas object, which stays active while the panels below it are
    // hidden, so Update keeps running.
    auto& screen = layout.canvas->AddComponent<SimulatedAdScreen>();
    screen.SetLayout(layout);
    return screen;
}

// Call this once for a layout: each call adds the listeners again, and a second set would handle
// every tap twice. The close listener holds this component's address, so the component must live
// as long as the button can be tapped.
void SimulatedAdScreen::SetLayout(SimulatedAdScreenLayout layout) {
    layout_ = layout;
    layout_.close->AddListener([this] { Close(); });
    layout_.accept->AddListener([] {
        if (auto* consent = ConsentPlatform()) consent->AnswerForm(ConsentScript::Answer::Accept);
    });
    layout_.deny->AddListener([] {
        if (auto* consent = ConsentPlatform()) consent->AnswerForm(ConsentScript::Answer::Deny);
    });
    layout_.firstBanner.button->AddListener([] {
        if (auto* first = FirstNetwork(); first && first->LastBanner()) first->LastBanner()->UserClicks();
    });
    layout_.secondBanner.button->AddListener([] {
        auto* second = SecondNetwork();
        // The decltype only names the type of the empty list; its operand is not evaluated, so a
        // null second is not dereferenced here.
        const auto banners = second ? second->VisibleBanners() : decltype(second->VisibleBanners()){};
        // The front banner is the one ShowBanners draws, so the tap goes to what the player sees.
        if (!banners.empty()) second->ClickBanner(banners.front().first);
    });
}

// Does nothing until SetLayout has supplied a canvas.
void SimulatedAdScreen::Update() {
    if (!layout_.canvas) return;
    SimulatedMobileAds* first = FirstNetwork();
    SimulatedAppLovinSdk* second = SecondNetwork();
    ShowBanners(first, second);
    ShowFullScreen(first, second);
    ShowConsent();
}

void SimulatedAdScreen::ShowBanners(SimulatedMobileAds* first, SimulatedAppLovinSdk* second) {
    const SimulatedBannerView* banner = first ? first->LastBanner() : nullptr;
    if (banner && banner->IsOnScreen()) {
        const float density = SimulatedMobileAds::Density();
        // A width of zero or less stands for the full screen width. Otherwise dp become pixels:
        // 320 dp at a density of 2 gives 640.
        const float width = banner->Size().widthDp > 0 ? static_cast<float>(banner->Size().widthDp) * density
                                                       : static_cast<float>(engine::Screen::Width());
        const std::string name = banner->GetResponseInfo() ? banner->GetResponseInfo()->adSourceName : "";
        Place(layout_.firstBanner, banner->Position() == AdPosition::Top, width, banner->GetHeightInPixels(),
              name.empty() ? "Banner ad" : name + " banner ad");
    } else {
        Hide(layout_.firstBanner.object);
    }
    const auto banners = second ? second->VisibleBanners() : std::vector<std::pair<std::string, AppLovinBannerState>>{};
    // Only the first visible banner of this network is drawn, and none hides the panel.
    if (banners.empty()) return Hide(layout_.secondBanner.object);
    const AppLovinBannerState& state = banners.front().second;
    // Here the density comes from the real screen width over the simulated width in dp. At a
    // density of 2 the 50 dp banner is 100 pixels high.
    const float density = static_cast<float>(engine::Screen::Width()) / static_cast<float>(SimulatedMobileAds::SCREEN_WIDTH_DP);
    const float width = state.width ? *state.width * density : static_cast<float>(engine::Screen::Width());
    Place(layout_.secondBanner, state.position == AppLovinBannerPosition::TopCenter, width,
          kSecondBannerHeightDp * density, "Banner ad");
}

void SimulatedAdScreen::ShowFullScreen(SimulatedMobileAds* first, SimulatedAppLovinSdk* second) {
    // The first network takes precedence: while it has an ad on screen, the second one's ad is not
    // drawn. The ad's address serves as its id and is only compared, never turned back into a
    // pointer.
    if (const SimulatedFullScreenAd* ad = first ? first->OnScreen() : nullptr) {
        const auto response = ad->GetResponseInfo();
        return Cover({Network::First, reinterpret_cast<std::uintptr_t>(ad)}, response ? response->adSourceName : "",
                     KindName(ad->GetKind()), ad->GetKind() == FullScreenAd::Kind::Rewarded);
    }
    if (const auto kind = second ? second->ShownKind() : std::nullopt) {
        // Joins the show count and the kind into one number, so showing the same kind again gives
        // a new id. Count 3 with kind value 1 gives 13. Ids of different kinds cannot clash as
        // long as kind values stay below 4.
        const auto id = static_cast<std::uintptr_t>(second->ShowCount(*kind)) * 4u + static_cast<std::uintptr_t>(*kind);
        return Cover({Network::Second, id}, second->ShownInfo()->networkName, KindName(*kind),
                     *kind == AppLovinAdKind::Rewarded);
    }
    // Forgetting the last ad makes CanClose false and lets the next one start a new countdown.
    shown_ = {};
    Hide(layout_.fullScreen);
}

// Runs on every frame an ad is up. Only a changed id sets the texts and restarts the watched time,
// so the countdown goes on from frame to frame.
void SimulatedAdScreen::Cover(Shown shown, const std::string& network, const std::string& kind, bool rewarded) {
    if (!(shown == shown_)) {
        shown_ = shown;
        rewarded_ = rewarded;
        watched_ = 0.0f;
        layout_.network->SetText(network.empty() ? "Ad" : network);
        layout_.kind->SetText(kind);
    }
    // Counted on unscaled time: the game may stop its clock while an ad is up.
    watched_ += GetEngine().GetClock().unscaledDeltaTime;
    // Rounded up so that zero appears only when the time is really over: after 3.2 of 5 seconds,
    // 1.8 remain and 2 is shown. The max stops it going below zero.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, kRewardedSeconds - watched_)));
    layout_.countdown->SetText(!rewarded_ ? "" : left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned");
    layout_.closeLabel->SetText(CanClose() ? "Close" : "Close in " + std::to_string(left));
    layout_.close->SetInteractable(CanClose());
    if (!layout_.fullScreen->ActiveSelf()) layout_.fullScreen->SetActive(true);
}

bool SimulatedAdScreen::CanClose() const {
    return shown_.network != Network::None && (!rewarded_ || watched_ >= kRewardedSeconds);
}

// The ad is looked up again, since it may have gone since the last Update. A rewarded ad gets here
// only after its full countdown, and the reward is given before the close. shown_ is left alone;
// the next Update finds the ad gone and resets it.
void SimulatedAdScreen::Close() {
    if (!CanClose()) return;
    if (shown_.network == Network::First) {
        SimulatedMobileAds* first = FirstNetwork();
        if (SimulatedFullScreenAd* ad = first ? first->OnScreen() : nullptr) {
            if (rewarded_) ad->UserEarnsReward();
            ad->UserCloses();
        }
    } else if (SimulatedAppLovinSdk* second = SecondNetwork()) {
        second->CloseShownAd();
    }
}

// The form stays up as long as the consent platform waits for an answer; the accept and deny
// listeners supply it.
void SimulatedAdScreen::ShowConsent() {
    const SimulatedConsentInformation* consent = ConsentPlatform();
    if (consent && consent->FormWaiting()) {
        if (!layout_.consent->ActiveSelf()) layout_.consent->SetActive(true);
    } else {
        Hide(layout_.consent);
    }
}

}  // namespace platform
