/*
 * Shows, hides and re-shows banner ads through the network adapters held in bannerAdvertisers. A
 * show call resets the usage marks, picks an adapter and hands it a callback; a failed result goes
 * back to LoadBanner for another pick until a banner shows, none is available or hideBanners stops
 * it. currentBannerAdvertiser remembers the last pick, so that the banner can return after a
 * full-screen ad through BannerAgain. Update also brings a banner back when the connection
 * returns.
 */
#include "ads/front/Advertisements.h"

#include <algorithm>

#include "ads/front/AdapterText.h"
#include "engine/log/Log.h"
#include "toolkit/common/NqCommon.h"

using NqToolKit::ICustomAds;
using NqToolKit::NameOf;
using NqToolKit::NqCommon;
using NqToolKit::SupportedAdvertisers;

void Advertisements::ResetBannerMarks() {
    for (const Advertiser& entry : bannerAdvertisers) entry.advertiserScript->ResetBannerUsage();
    hideBanners = false;
}

void Advertisements::ShowBanner() {
    if (debugMode) return;
    ResetBannerMarks();
    LoadBanner();
}

void Advertisements::ShowBanner(BannerType bannerType, BannerPosition bannerPosition) {
    if (debugMode) return;
    adsBannerType = bannerType;
    adsBannerPosition = bannerPosition;
    ShowBanner();
}

void Advertisements::ShowBanner(SupportedAdvertisers advertiser) {
    ResetBannerMarks();
    const Advertiser* entry = FindIn(bannerAdvertisers, advertiser);
    if (entry == nullptr) {
        LogDebug(NameOf(advertiser) + " has no banner ads");
        LoadBanner();
        return;
    }
    LogDebug("Specific banner loaded from " + AdapterText(entry->advertiserScript));
    currentBannerAdvertiser = entry->advertiserScript;
    // The adapter may answer after this object is gone, so the callback holds a weak reference and
    // drops the result in that case.
    engine::WeakRef<Advertisements> self(this);
    currentBannerAdvertiser->ShowBanner([self](bool shown) {
        if (Advertisements* front = self.Get()) front->BannerDisplayedResult(shown);
    });
}

void Advertisements::LoadBanner() {
    ICustomAds* adapter = UseOrder(bannerAdvertisers, SupportedAdTypes::Banner);
    if (adapter == nullptr) {
        isBannerOnScreen = false;
        LogDebug("No Banners Available");
        return;
    }
    LogDebug("Banner loaded from " + AdapterText(adapter));
    currentBannerAdvertiser = adapter;
    engine::WeakRef<Advertisements> self(this);
    adapter->ShowBanner([self](bool shown) {
        if (Advertisements* front = self.Get()) front->BannerDisplayedResult(shown);
    });
}

void Advertisements::BannerDisplayedResult(bool succesfullyDisplayed) {
    if (succesfullyDisplayed) {
        isBannerOnScreen = true;
        LogDebug("Banner is on screen");
        return;
    }
    LogDebug("Banner failed to load -> trying another advertiser");
    if (hideBanners) {
        LogDebug("Stop Loading Banners");
        return;
    }
    // LoadBanner is called directly because ShowBanner would reset the usage marks and clear
    // hideBanners after each failure.
    LoadBanner();
}

void Advertisements::HideBanner() {
    LogDebug("Hide Banners");
    // Set before the adapters are called, so a failure reported during or after the loop starts no
    // further load.
    hideBanners = true;
    for (const Advertiser& entry : allAdvertisers) entry.advertiserScript->HideBanner();
    isBannerOnScreen = false;
}

void Advertisements::DestroyBanner() {
    LogDebug("Destroy Banners");
    hideBanners = true;
    for (const Advertiser& entry : allAdvertisers) entry.advertiserScript->DestroyBanner();
    isBannerOnScreen = false;
}

void Advertisements::ForceShowBanner() {
    if (currentBannerAdvertiser != nullptr && IsBannerAvailable()) {
        // This callback just logs, so the result does not pass through BannerDisplayedResult and a
        // failure starts no fallback.
        currentBannerAdvertiser->ShowBanner([](bool shown) {
            engine::Log::Info(std::string("Force Show Banner ") + (shown ? "True" : "False"));
        });
        return;
    }
    ShowBanner();
    engine::Log::Info("Force Load - Show Banner ");
}

void Advertisements::ShowBannerCollap() {
    if (CanShowCollapsibleBanner()) ForceReloadBanner();
    ForceShowBanner();
}

void Advertisements::ForceReloadBanner() {
    for (const Advertiser& entry : bannerAdvertisers) entry.advertiserScript->ForceReloadBanner();
}

bool Advertisements::CanShowCollapsibleBanner() const {
    if (!useAdmobCollapsibleBanner) return false;
    // A time of zero means no collapsible banner has been recorded yet, so the gap is not checked.
    // With a last time of 100 and an interval of 30, 120 is refused (20 < 30) and 130 goes on to
    // the start check.
    if (timeShowCollapsibleBanner > 0 && Now() - timeShowCollapsibleBanner < intervalBetweenCollapsibleBanner) {
        return false;
    }
    return Now() > intervalCollapsibleBannerFromStart;
}

void Advertisements::SetTimeShowCollapsibleBanner() { timeShowCollapsibleBanner = Now(); }

float Advertisements::GetBannerHeight() const {
    const float height = currentBannerAdvertiser != nullptr ? currentBannerAdvertiser->BannerHeight() : 0;
    return height > 0 ? height : DEFAULT_BANNER_HEIGHT;
}

bool Advertisements::IsBannerAvailable() const {
    return std::any_of(bannerAdvertisers.begin(), bannerAdvertisers.end(),
                       [](const Advertiser& entry) { return entry.advertiserScript->IsBannerAvailable(); });
}

engine::Routine Advertisements::DelayShowBanner() {
    if (currentBannerAdvertiser == nullptr) co_return;
    // A medium rectangle marked as showing takes the banner's place and returns without the delay.
    if (isShowingMrec) {
        ShowMRec(MrecPosition::BottomCenter);
        co_return;
    }
    co_await engine::WaitRealSeconds{BANNER_AGAIN_DELAY};
    ForceShowBanner();
}

void Advertisements::BannerAgain() { StartRoutine(DelayShowBanner()); }

void Advertisements::Update() {
    if (!NqCommon::Instance().IsInternetAvailability()) {
        // Latches the offline state, so the return of the connection causes one ShowBanner call
        // and not one per update.
        isLockReloadBanner = true;
    } else if (isLockReloadBanner) {
        isLockReloadBanner = false;
        ShowBanner();
    }
}
