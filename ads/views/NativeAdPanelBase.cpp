/*
 * Fills a native-ad panel from the ad front and decides when its container may be seen. Enabling
 * the panel hides it, takes data for its position if the front has some, and otherwise waits for a
 * load event; both paths run through Init and Fill, which ends in the subclass's OnShow. Two
 * listeners added in Start follow full-screen ads for the panel's whole life, while the load
 * listener exists only between enable and disable. The data last taken stays in currentData, so a
 * panel enabled again can be refilled without a new ad.
 */
#include "ads/views/NativeAdPanelBase.h"

#include <cstdio>

#include "ads/front/Advertisements.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace NqToolKit {

void NativeAdPanelBase::OnCreate() {
    // Must be read before the first fill, which overwrites the label: this is the text a subclass
    // can compare with later.
    if (const engine::Label* cta = CallToActionText.Get()) constCTAText = cta->Text();
}

void NativeAdPanelBase::Start() {
    Advertisements& front = Advertisements::Instance();
    // Held weakly so that the listeners are later removed from the same front they were added to,
    // or not at all if it is gone.
    front_ = front;
    // Every full-screen type: the type itself does not matter to the panel.
    const engine::WeakRef<NativeAdPanelBase> self(this);
    // The callback captures a weak reference, so a call that comes after the panel's end does
    // nothing.
    adShowListener_ = front.OnAdShow.Add([self](SupportedAdTypes) {
        if (NativeAdPanelBase* panel = self.Get()) panel->Hide();
    });
    adHideListener_ = front.OnAdHide.Add([self](SupportedAdTypes) {
        if (NativeAdPanelBase* panel = self.Get()) panel->OnShow();
    });
}

void NativeAdPanelBase::OnEnable() {
    Hide();
    Advertisements& front = Advertisements::Instance();
    // New data replaces the old; if the front has none, the ad shown before is filled in again.
    if (std::optional<NativeAdData> data = front.GetNativeData(AdsPosition)) {
        currentData = std::move(data);
        Init();
    } else if (currentData) {
        Init();
    }
    // Removes a listener left from an earlier enable, so one load never reaches the panel twice.
    StopListeningToNativeLoads();
    front_ = front;
    const engine::WeakRef<NativeAdPanelBase> self(this);
    nativeLoadedListener_ = front.OnNativeLoaded.Add([self](AdEventData& adEventData) {
        if (NativeAdPanelBase* panel = self.Get()) panel->HandleNativeAdLoaded(adEventData);
    });
}

void NativeAdPanelBase::OnDisable() {
    Hide();
    StopListeningToNativeLoads();
}

void NativeAdPanelBase::OnDestroy() {
    StopListeningToNativeLoads();
    if (Advertisements* front = front_.Get()) {
        front->OnAdShow.Remove(adShowListener_);
        front->OnAdHide.Remove(adHideListener_);
    }
    adShowListener_ = adHideListener_ = -1;
}

void NativeAdPanelBase::StopListeningToNativeLoads() {
    if (nativeLoadedListener_ < 0) return;
    if (Advertisements* front = front_.Get()) front->OnNativeLoaded.Remove(nativeLoadedListener_);
    nativeLoadedListener_ = -1;
}

// Only the first load counts: once the panel holds data, later events are ignored until it is
// enabled again. The event itself is not read; the front is asked for this panel's position, and
// Init does nothing if that gave no data.
void NativeAdPanelBase::HandleNativeAdLoaded(AdEventData& /*adEventData*/) {
    if (currentData) return;
    if (std::optional<NativeAdData> data = Advertisements::Instance().GetNativeData(AdsPosition)) {
        currentData = std::move(data);
    }
    Init();
}

void NativeAdPanelBase::Init() {
    if (!currentData) return;
    try {
        Fill(*currentData);
    } catch (...) {
        // A fill that fails leaves the panel as far as it got.
    }
}

// Each view is optional and skipped when missing. The container is registered with the front
// before OnShow, which comes last, so a fill that throws on the way never gets to showing the
// panel.
void NativeAdPanelBase::Fill(const NativeAdData& data) {
    PlayAnim();
    if (!data.ImageTextures.empty()) {
        if (engine::Image* image = ContentImage.Get()) {
            image->SetPicture(data.ImageTextures.front());
            image->SetColor(engine::Color::White());
        }
    }
    ShowPicture(IconLogoImage, data.IconTexture);
    ShowPicture(IconAdChoicesImage, data.IconAdChoicesTexture);
    if (engine::Label* headline = HeadLineText.Get()) headline->SetText(data.HeadlineText);
    if (engine::Label* advertiser = AdvertiserText.Get()) advertiser->SetText(data.AdvertiserText);
    FillRating(data.StarRating);
    if (engine::Label* cta = CallToActionText.Get()) {
        cta->SetText(data.CallToActionText.empty() ? DEFAULT_CTA_TEXT : data.CallToActionText);
    }
    if (engine::GameObject* container = ContainerObj.Get()) {
        Advertisements::Instance().NativeAdRegisterGameObject(*container);
    }
    OnShow();
}

// An empty texture name switches the picture's object off, and a later ad that has one switches it
// on again. The main image in Fill differs: without a texture it keeps what it had.
void NativeAdPanelBase::ShowPicture(const engine::WeakRef<engine::Image>& view, const std::string& texture) {
    engine::Image* image = view.Get();
    if (!image) return;
    image->GetGameObject().SetActive(!texture.empty());
    if (texture.empty()) return;
    image->SetPicture(texture);
    image->SetColor(engine::Color::White());
}

void NativeAdPanelBase::FillRating(double starRating) {
    engine::Label* rating = RatingText.Get();
    if (!rating) return;
    // The unrounded rating is compared: 0.96 hides the row although it would print as 1.0, while
    // 4.46 is shown as 4.5.
    if (starRating < MIN_SHOWN_RATING) {
        // Not brought back by a later fill: an ad without a rating hides the row for good.
        if (engine::Transform* parent = rating->GetTransform().Parent()) parent->GetGameObject().SetActive(false);
        return;
    }
    rating->SetText(RatingLabel(starRating));
}

std::string NativeAdPanelBase::RatingLabel(double starRating) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", starRating);
    return text;
}

void NativeAdPanelBase::Hide() {
    if (engine::GameObject* container = ContainerObj.Get()) container->SetActive(false);
}

void NativeAdPanelBase::PlayAnim() {
    engine::Animator* played = animator.Get();
    if (!played || ListAnim.empty()) return;
    // The index is valid only because Range leaves out its upper bound; the check above rules out
    // an empty list.
    played->Play(ListAnim[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ListAnim.size())))]);
}

}  // namespace NqToolKit
