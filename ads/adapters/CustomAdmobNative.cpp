/*
 * Runs the life of one native ad: request, load or failure, hand-out of its texts and textures,
 * and binding of game objects to its parts. LoadNativeAd sends a request whose handlers come back
 * into NativeLoaded or NativeFailed; these keep nativeAdReady and isNativeAdLoading, the two flags
 * that hold back a second request. GetNativeAdData uses up the ready ad and asks for the next one
 * through the reload flag that ScheduleReloads reads. The registration methods work on the ad
 * still held in nativeAd.
 */
#include "ads/adapters/CustomAdmob.h"

#include <algorithm>
#include <exception>

#include "ads/front/Advertisements.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "platform/admob/MobileAds.h"

namespace NqToolKit {

namespace {

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void CustomAdmob::LoadNativeAd() {
    if (nativeId.empty()) return;
    if (!Online()) {
        // Offline, nothing is sent or reported. The flag makes ReleaseLocks take the load up again
        // in an update that finds the network back.
        isLockReloadNatve = true;
        return;
    }
    Report(&Advertisements::HandleNativeCallLoad, Make("call_load", nativeId, std::string(NETWORK)));
    DebugLog("==> Request Native Ads, current loading is " + Bool(isNativeAdLoading) + ", ad is ready " +
             Bool(nativeAdReady));
    // A call that stops here has already reported call_load, so there can be more call_load events
    // than request events.
    if (isNativeAdLoading || nativeAdReady) return;
    nativeAdReady = false;
    isNativeAdLoading = true;
    Report(&Advertisements::HandleNativeRequest, Make("request", nativeId, std::string(NETWORK)));
    // The handlers can outlive the adapter, so they hold a weak reference and do nothing once it
    // is gone.
    engine::WeakRef<CustomAdmob> self(this);
    platform::NativeAdHandlers handlers;
    handlers.loaded = [self](std::shared_ptr<platform::NativeAd> ad) {
        if (CustomAdmob* a = self.Get()) a->NativeLoaded(std::move(ad));
    };
    handlers.failed = [self](const platform::AdError& error) {
        if (CustomAdmob* a = self.Get()) a->NativeFailed(error);
    };
    handlers.opening = [self] {
        if (CustomAdmob* a = self.Get()) a->NativeOpening();
    };
    handlers.clicked = [self] {
        if (CustomAdmob* a = self.Get()) a->DebugLog("==> Native Ad Clicked");
    };
    handlers.closed = [self] {
        if (CustomAdmob* a = self.Get()) a->DebugLog("==> Native Ad Closed");
    };
    Sdk().LoadNative(nativeId, CreateRequest(SupportedAdTypes::Native), std::move(handlers));
}

void CustomAdmob::NativeLoaded(std::shared_ptr<platform::NativeAd> ad) {
    DebugLog("==>  Handle On Native Ads Loaded");
    currentRetryNativeAd = 0;
    nativeAd = std::move(ad);
    nativeAdReady = true;
    isNativeAdLoading = false;
    // No object is bound to the new ad yet, so the hand-out of parts starts again at Image.
    ListNativeAdComponentTypes.clear();
    Report(&Advertisements::HandleNativeLoaded, Make("loaded", nativeId, std::string(NETWORK)));
}

void CustomAdmob::NativeFailed(const platform::AdError& error) {
    DebugLog("==>  Handle On Native Ads Load Failed " + error.message);
    // A throwing listener must not skip the lines below: with isNativeAdLoading left true,
    // LoadNativeAd would turn down later calls.
    try {
        Report(&Advertisements::HandleNativeAdLoadFailed,
               ErrorEvent("load_failed", nativeId, std::string(NETWORK), error));
    } catch (const std::exception& exception) {
        engine::Log::Warning(exception.what());
    }
    isNativeAdLoading = false;
    ScheduleRetry(currentRetryNativeAd, reloadTimeOfNativeAd, nativeAdFailedToLoad, "Admob RETRY Native Ad ");
}

void CustomAdmob::NativeOpening() {
    DebugLog("==> Native Ad Opening");
    // The opening is what counts as the click; the clicked handler set in LoadNativeAd just writes
    // a log line.
    Report(&Advertisements::HandleNativeClicked, Make("clicked", nativeId, std::string(NETWORK)));
    Report(&Advertisements::HandleNativeOpen, Make("open", nativeId, std::string(NETWORK)));
}

bool CustomAdmob::IsNativeAdAvailable() {
    // More than eight entries means that the nine parts of kParts are all handed out. This query
    // then has a side effect: it calls LoadNativeAd and answers no.
    if (ListNativeAdComponentTypes.size() > 8) {
        LoadNativeAd();
        return false;
    }
    return nativeAd && nativeAdReady;
}

std::optional<NativeAdData> CustomAdmob::GetNativeAdData() {
    Report(&Advertisements::HandleNativeAdCallShow, Make("call_show", nativeId, std::string(NETWORK)));
    if (ListNativeAdComponentTypes.size() > 8) return std::nullopt;
    Front().HandNativeShowing();
    // Without a fresh ad the caller gets the data kept from the last hand-out.
    if (!nativeAd || !nativeAdReady) return currentNativeAd;
    // Must be cleared for the reload asked for below, because LoadNativeAd sends nothing while an
    // ad is ready. nativeAd itself stays, so objects can still be bound to the ad on show.
    nativeAdReady = false;
    NativeAdData data;
    data.IconTexture = nativeAd->GetIconTexture();
    data.IconAdChoicesTexture = nativeAd->GetAdChoicesLogoTexture();
    data.HeadlineText = nativeAd->GetHeadlineText();
    data.BodyText = nativeAd->GetBodyText();
    data.AdvertiserText = nativeAd->GetAdvertiserText();
    data.CallToActionText = nativeAd->GetCallToActionText();
    data.ImageTextures = nativeAd->GetImageTextures();
    data.Store = nativeAd->GetStore();
    data.StarRating = nativeAd->GetStarRating();
    currentNativeAd = data;
    // Nothing failed here: the flag with a zero delay makes the next ScheduleReloads invoke
    // LoadNativeAd without a wait.
    reloadTimeOfNativeAd = 0;
    nativeAdFailedToLoad = true;
    return data;
}

bool CustomAdmob::RegisterPart(NativeAdComponentType type, engine::GameObject& obj) {
    if (!nativeAd) return false;
    using Part = platform::NativeAd::Part;
    switch (type) {
        // Images are registered as a list, so the single object is wrapped in one.
        case NativeAdComponentType::Image: return nativeAd->RegisterImages({&obj});
        case NativeAdComponentType::Icon: return nativeAd->Register(Part::Icon, obj);
        case NativeAdComponentType::AdChoices: return nativeAd->Register(Part::AdChoices, obj);
        case NativeAdComponentType::HeadlineText: return nativeAd->Register(Part::Headline, obj);
        case NativeAdComponentType::BodyText: return nativeAd->Register(Part::Body, obj);
        case NativeAdComponentType::AdvertiserText: return nativeAd->Register(Part::Advertiser, obj);
        case NativeAdComponentType::CTA: return nativeAd->Register(Part::CallToAction, obj);
        case NativeAdComponentType::Store: return nativeAd->Register(Part::Store, obj);
        case NativeAdComponentType::Price: return nativeAd->Register(Part::Price, obj);
    }
    return false;
}

void CustomAdmob::NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj) {
    RegisterPart(type, obj);
}

void CustomAdmob::NativeAdRegisterGameObject(engine::GameObject& obj) {
    static constexpr NativeAdComponentType kParts[] = {
        NativeAdComponentType::Image,          NativeAdComponentType::Icon,     NativeAdComponentType::AdChoices,
        NativeAdComponentType::HeadlineText,   NativeAdComponentType::BodyText, NativeAdComponentType::AdvertiserText,
        NativeAdComponentType::CTA,            NativeAdComponentType::Store,    NativeAdComponentType::Price};
    // Each call binds the object to the first part not yet taken: the first call gets Image, the
    // second Icon, the third AdChoices. A tenth call finds none free and does nothing.
    for (const NativeAdComponentType part : kParts) {
        const auto& taken = ListNativeAdComponentTypes;
        if (std::find(taken.begin(), taken.end(), part) != taken.end()) continue;
        ListNativeAdComponentTypes.push_back(part);
        RegisterPart(part, obj);
        return;
    }
}

}  // namespace NqToolKit
