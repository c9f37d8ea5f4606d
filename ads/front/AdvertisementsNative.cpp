/*
 * Picks an adapter for native and MREC ads from the ordered lists and forwards the calls to it.
 * GetNativeData chooses the native adapter and keeps it in currentNativeAdvertiser, so it has to
 * run before game objects are registered. ShowMRec likewise keeps the adapter it showed, and
 * hiding or destroying goes to that one even if the order has changed since.
 */
#include "ads/front/Advertisements.h"

#include "engine/log/Log.h"

using NqToolKit::ICustomAds;

ICustomAds* Advertisements::GetNativeAdvertiser() const { return UseOrder(nativeAdvertisers, SupportedAdTypes::Native); }

// The position is stored even when no adapter is found. A failed pick also replaces an earlier
// adapter with null, after which registrations just log the warning.
std::optional<NativeAdData> Advertisements::GetNativeData(const std::string& position) {
    positionShowNativeAd = position;
    currentNativeAdvertiser = GetNativeAdvertiser();
    if (currentNativeAdvertiser == nullptr) return std::nullopt;
    return currentNativeAdvertiser->GetNativeAdData();
}

std::optional<NativeAdData> Advertisements::GetCurrentNativeData() const {
    if (currentNativeAdvertiser == nullptr) return std::nullopt;
    return currentNativeAdvertiser->GetNativeAdData();
}

void Advertisements::NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj) {
    if (currentNativeAdvertiser == nullptr) {
        engine::Log::Warning("[Error] Current Native Advertiser NULL");
        return;
    }
    currentNativeAdvertiser->NativeAdRegisterGameObject(type, obj);
}

void Advertisements::NativeAdRegisterGameObject(engine::GameObject& obj) {
    if (currentNativeAdvertiser == nullptr) {
        engine::Log::Warning("[Error] Current Native Advertiser NULL");
        return;
    }
    currentNativeAdvertiser->NativeAdRegisterGameObject(obj);
}

// With no adapter picked yet, each one in the native list is asked to load, so ads can be fetched
// before the first GetNativeData. The warning is logged on that path too.
void Advertisements::LoadNativeAd() {
    if (currentNativeAdvertiser != nullptr) {
        currentNativeAdvertiser->LoadNativeAd();
        return;
    }
    for (const Advertiser& entry : nativeAdvertisers) entry.advertiserScript->LoadNativeAd();
    engine::Log::Warning("[Error] Current Native Advertiser NULL");
}

bool Advertisements::IsNativeAdReady() const {
    ICustomAds* adapter = GetNativeAdvertiser();
    return adapter != nullptr && adapter->IsNativeAdAvailable();
}

ICustomAds* Advertisements::GetMrecAdvertiser() const { return UseOrder(mrecAdvertisers, SupportedAdTypes::MREC); }

bool Advertisements::IsMrecReady() const {
    ICustomAds* adapter = GetMrecAdvertiser();
    return adapter != nullptr && adapter->IsMrecAvailable();
}

void Advertisements::ShowMRec(MrecPosition position) {
    ICustomAds* adapter = GetMrecAdvertiser();
    // UseOrder picks the MREC adapter by network alone, so whether an ad is ready must be checked
    // here.
    if (adapter == nullptr || !adapter->IsMrecAvailable()) return;
    currentMrecAdvertiser = adapter;
    isShowingMrec = true;
    adsMrecPosition = position;
    adapter->ShowMRec();
}

void Advertisements::HideMrec() {
    if (currentMrecAdvertiser == nullptr) return;
    isShowingMrec = false;
    currentMrecAdvertiser->HideMRec();
}

// Unlike HideMrec, this leaves isShowingMrec as it was, so the flag still tells that an MREC was
// up before the app open ad.
void Advertisements::HideMrecForAppOpen() {
    if (currentMrecAdvertiser != nullptr) currentMrecAdvertiser->HideMRec();
}

void Advertisements::DestroyMrec() {
    if (currentMrecAdvertiser == nullptr) return;
    isShowingMrec = false;
    currentMrecAdvertiser->DestroyMrec();
}
