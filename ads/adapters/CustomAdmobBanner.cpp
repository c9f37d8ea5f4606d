/*
 * Runs the life of the single banner: load on demand, show, hide, destroy, and the events in
 * between. ShowBanner stores the caller's callback and either shows the held view at once or
 * starts a load whose result answers later. The loaded and impression events raise flags for the
 * frame step, while failures, clicks and payments are handled directly. The forceReload flag
 * decides whether the held view may still be used.
 */
#include "ads/adapters/CustomAdmob.h"

#include <exception>

#include "ads/front/Advertisements.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "platform/admob/MobileAds.h"

namespace NqToolKit {

void CustomAdmob::ForceReloadBanner() {
    UUID.clear();
    forceReload = true;
    isCallLoadCollapsibleBanner = true;
}

void CustomAdmob::AnswerBanner(bool shown) {
    if (!DisplayResult) return;
    // Cleared before the call, so a callback that calls ShowBanner again can store its new
    // callback without losing it.
    const BoolAction run = std::move(DisplayResult);
    DisplayResult = nullptr;
    run(shown);
}

void CustomAdmob::ShowBanner(BoolAction displayResult) {
    DisplayResult = std::move(displayResult);
    bannerLoaded = false;
    bannerUsed = true;
    if (!banner || forceReload) {
        LoadBanner(BannerPosition::Top, Front().adsBannerType);
        return;
    }
    DebugLog("Admob Show banner");
    bannerLoaded = true;
    banner->Show();
    AnswerBanner(true);
}

void CustomAdmob::DestroyBannerView() {
    if (!banner) return;
    banner->Destroy();
    DebugLog("Destroy Admob Banner");
}

void CustomAdmob::LoadBanner(BannerPosition /*position*/, BannerType bannerType) {
    // forceReload is cleared only after this check, so an offline attempt leaves the request for a
    // new view to the next ShowBanner.
    if (bannerId.empty() || !Online()) return;
    DebugLog("Admob  Start Loading Banner");
    forceReload = false;
    // The old view goes first, so two banners are not on screen together.
    DestroyBannerView();
    // The plain size is the fallback for banner types not named below.
    platform::AdSize size = platform::AdSize::Banner();
    if (bannerType == BannerType::SmartBanner) size = platform::AdSize::SmartBanner();
    if (bannerType == BannerType::Adaptive) size = platform::AdSize::AnchoredAdaptive(Sdk().ScreenWidthDp());
    // The anchor follows the front's setting and not the position argument. Anything other than
    // Bottom goes to the top.
    const platform::AdPosition anchor =
        Front().adsBannerPosition == BannerPosition::Bottom ? platform::AdPosition::Bottom : platform::AdPosition::Top;
    banner = Sdk().CreateBanner(bannerId, size, anchor);
    // A height of zero means no usable size yet, so the last known value is kept.
    if (const float height = banner->GetHeightInPixels(); height > 0) _bannerHeight = height;
    // The handlers hold a weak reference because the view can raise events after this component is
    // gone.
    engine::WeakRef<CustomAdmob> self(this);
    banner->OnLoaded.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isBannerLoadedCallback = true;
    });
    banner->OnImpression.Add([self] {
        if (CustomAdmob* a = self.Get()) a->isBannerShowCallback = true;
    });
    banner->OnLoadFailed.Add([self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->BannerLoadFailed(error);
    });
    banner->OnClicked.Add([self] {
        if (CustomAdmob* a = self.Get()) a->BannerClicked();
    });
    banner->OnPaid.Add([self](const platform::AdValue& value) {
        if (CustomAdmob* a = self.Get()) a->HandlePaid(SupportedAdTypes::Banner, value);
    });
    Report(&Advertisements::HandleBannerCallLoad, Make("load", bannerId, adSourceNameBanner));
    Report(&Advertisements::HandleBannerRequest, Make("create", bannerId, adSourceNameBanner));
    // Comes last, after the handlers are added, so that no result can be missed.
    banner->LoadAd(CreateRequest(SupportedAdTypes::Banner));
}

void CustomAdmob::BannerLoadedStep() {
    DebugLog("Admob Banner Loaded");
    bannerLoaded = true;
    // Answered before the report is built, so an exception below cannot keep the caller waiting.
    AnswerBanner(true);
    try {
        if (banner) {
            if (const auto info = banner->GetResponseInfo()) adSourceNameBanner = info->adSourceName;
        }
        Report(&Advertisements::HandleBannerLoaded, Make("loaded", bannerId, adSourceNameBanner));
    } catch (const std::exception&) {
        // The loaded report is dropped; the banner is shown.
    }
}

void CustomAdmob::BannerShownStep() {
    DebugLog("=====> admob banner show");
    Front().SetTimeShowCollapsibleBanner();
}

void CustomAdmob::BannerLoadFailed(const platform::AdError& error) {
    Log("Admob Banner -> Load error string: " + error.ToString());
    Log("Admob Banner -> Response info: " + error.response.ToString());
    DestroyBannerView();
    // With the pointer cleared, the next ShowBanner loads a new view instead of showing the failed
    // one.
    banner.reset();
    bannerLoaded = false;
    AnswerBanner(false);
    bannerErrorLoadFailed = FailureOf(error);
    Report(&Advertisements::HandleBannerLoadFailed, ErrorEvent("load_failed", bannerId, adSourceNameBanner, error));
}

void CustomAdmob::BannerClicked() {
    DebugLog(Text() + " banner ad clicked");
    Report(&Advertisements::HandleBannerClicked, Make("clicked", bannerId, adSourceNameBanner));
    // A click is reported as an opening too; no separate opened event is attached to the banner.
    Report(&Advertisements::HandleBannerOpen, Make("opened", bannerId, adSourceNameBanner));
}

void CustomAdmob::HideBanner() {
    DebugLog("Admob Hide banner");
    if (!banner) return;
    // A view still loading, or one due for replacement, is dropped rather than hidden. Its caller
    // is told false, and the next ShowBanner loads afresh.
    if (!bannerLoaded || forceReload) {
        AnswerBanner(false);
        DestroyBannerView();
        forceReload = true;
        return;
    }
    banner->Hide();
    forceReload = false;
}

void CustomAdmob::DestroyBanner() {
    DebugLog("Admob Destroy banner");
    if (!banner) return;
    AnswerBanner(false);
    DestroyBannerView();
    forceReload = true;
}

}  // namespace NqToolKit
