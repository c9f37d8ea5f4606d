/*
 * Stores the two consent answers in PlayerPrefs, passes them on to the ad adapters, and also
 * builds the consent popup and probes the connection. Reads go through GetConsent, which turns the
 * stored number back into a UserConsent. The setters write first and then notify, because
 * UpdateUserConsent reads the values from storage again. Before initialization an answer is just
 * stored.
 */
#include "ads/front/Advertisements.h"

#include <algorithm>
#include <utility>

#include "ads/front/ConsentPopup.h"
#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/common/NqCommonConfig.h"

void Advertisements::SetUserConsent(bool accept) {
    engine::PlayerPrefs::SetInt(USER_CONSENT_KEY, static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
    if (Self().initialized) UpdateUserConsent();
}

void Advertisements::SetCCPAConsent(bool accept) {
    engine::PlayerPrefs::SetInt(CCPA_CONSENT_KEY, static_cast<int>(accept ? UserConsent::Accept : UserConsent::Deny));
    if (Self().initialized) UpdateUserConsent();
}

// Both answers go to each adapter even when just one has changed.
void Advertisements::UpdateUserConsent() {
    for (const Advertiser& entry : allAdvertisers) {
        entry.advertiserScript->UpdateConsent(GetUserConsent(), GetCCPAConsent());
    }
}

bool Advertisements::UserConsentWasSet() { return ConsentWasSet(USER_CONSENT_KEY); }
bool Advertisements::CCPAConsentWasSet() { return ConsentWasSet(CCPA_CONSENT_KEY); }
UserConsent Advertisements::GetUserConsent() { return GetConsent(USER_CONSENT_KEY); }
UserConsent Advertisements::GetCCPAConsent() { return GetConsent(CCPA_CONSENT_KEY); }

// Tests for the key, not its value, so a stored Deny also counts as set.
bool Advertisements::ConsentWasSet(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

UserConsent Advertisements::GetConsent(const std::string& key) {
    if (!ConsentWasSet(key)) return UserConsent::Unset;
    const int stored = engine::PlayerPrefs::GetInt(key, 0);
    // A number that matches no UserConsent value is logged and treated like a missing answer, so a
    // damaged entry is not taken for Accept.
    const std::optional<UserConsent> consent = NqToolKit::FromNumber<UserConsent>(stored);
    if (!consent) {
        engine::Log::Error("[Mobile Ads] Stored " + key + " holds no consent (" + std::to_string(stored) +
                           "); read as Unset");
    }
    return consent.value_or(UserConsent::Unset);
}

void Advertisements::LoadPopup(const std::string& canvas, const std::string& popup, Action consentPopupClosed) {
    engine::Engine& engine = GetEngine();
    // Above every canvas shown now; 2 when there is none.
    const int sortingOrder = IncreaseSortingOrder(engine::Canvas::HighestSortingOrder(engine, 1));
    engine::GameObject& canvasObject = engine.CreateObject<engine::RectTransform>(canvas);
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = std::min(sortingOrder, MAX_SORTING_ORDER);
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    // A square screen counts as portrait, since the width must be strictly greater.
    const bool landscape = engine::Screen::Width() > engine::Screen::Height();
    scaler.referenceResolution = landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920};
    ConsentPopup::Create(canvasObject.GetTransform(), popup)
        .Initialize(adSettings->nativePopupText, std::move(consentPopupClosed));
}

int Advertisements::IncreaseSortingOrder(int oldLayer) {
    // Compares before adding, so the sum cannot overflow or pass the limit. With a limit of 100,
    // 98 becomes 99, while 99 and 100 both give 100.
    return oldLayer >= MAX_SORTING_ORDER - 1 ? MAX_SORTING_ORDER : oldLayer + 1;
}

// Probes the first configured domain and runs one of the two actions; with no domain it fails at
// once, before returning. Either action may be empty.
void Advertisements::CheckInternetAvailability(Action completeMethodSuccess, Action completeMethodFail) {
    const auto& domains = NqToolKit::NqCommonConfig::DomainsCheckInternet;
    if (domains.empty()) {
        if (completeMethodFail) completeMethodFail();
        return;
    }
    engine::WebRequest::Get(domains.front(), PROBE_TIMEOUT_SECONDS,
                            [success = std::move(completeMethodSuccess),
                             fail = std::move(completeMethodFail)](const engine::WebResponse& response) {
                                const Action& next = response.ok ? success : fail;
                                if (next) next();
                            });
}

void Advertisements::LoadAdsManual() {
    if (!ActionLoadAdManual.Empty()) ActionLoadAdManual.Invoke();
}
