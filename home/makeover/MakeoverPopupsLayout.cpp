/*
 * Builds the photo popup and the coin-pack popup as inactive pages under the given parent. Both
 * start from the same page with a view and a dimming picture, add their widgets, and hand the
 * pointers to the popup component. Each page is switched off last, after its children and
 * references are in place, so whoever opens it finds it complete.
 */
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/view/UiView.h"
#include "home/makeover/DollScreenshot.h"
#include "home/makeover/MakeoverDoll.h"
#include "home/makeover/MakeoverLook.h"
#include "home/makeover/PopupGift.h"
#include "home/makeover/PopupScreenShot.h"

namespace SelfCare {

namespace {
using Look = MakeoverLook;

// The dim picture is made first and covers the full 1080x1920 canvas; the popup's own widgets are
// added after it.
engine::RectTransform& Popup(const char* name, engine::Transform& parent) {
    engine::RectTransform& page = Widgets::Page(name, parent);
    page.GetGameObject().AddComponent<engine::UiView>();
    Widgets::Picture("Dim", page, {{0, 0}, {1080, 1920}}, Look::Dim).SetPicture("");
    return page;
}
}  // namespace

PopupScreenShot::Parts PopupScreenShot::Build(engine::Transform& parent) {
    Parts parts;
    engine::RectTransform& page = Popup("PopupScreenShot", parent);
    auto& popup = page.GetGameObject().AddComponent<PopupScreenShot>();
    parts.popup = &popup;
    engine::Image& post = Widgets::Picture("Post", page, Look::PostBox, Look::Panel);
    parts.post = &post.GetGameObject();
    popup.cityBackground = &post;
    // The doll and the three labels are children of the post, so they belong to the photographed
    // picture, while the buttons hang on the page beside it.
    engine::Transform& frame = post.GetTransform();
    MixAndMatchDollSelfCare& doll = MakeoverDoll::Make("PhotoDoll", frame);
    // Make gives the doll the stage size of 900x1500, which is reduced here to 700x1120 to fit the
    // 860x1300 post. The cast to a reference throws if the transform is not a RectTransform; it
    // holds because Make creates the object through Widgets::Rect.
    dynamic_cast<engine::RectTransform&>(doll.GetTransform()).SetSizeDelta(Look::PostDollBox.size);
    auto& photoDoll = doll.GetGameObject().AddComponent<DollScreenshot>();
    photoDoll.mixAndMatchDoll = &doll;
    parts.dollScreenshot = &photoDoll;
    popup.locationTMP = &Widgets::Text("Location", frame, Look::LocationBox, "", 48, Look::Text);
    popup.shareAmountTMP = &Widgets::Text("ShareAmount", frame, Look::ShareCountBox, "", 40, Look::Text);
    popup.likeAmountTMP = &Widgets::Text("LikeAmount", frame, Look::LikeCountBox, "", 40, Look::Text);
    // The post ends at y 110 - 650 = -540 and this button's top edge is at -680 + 60 = -620, which
    // leaves a gap of 80 between them.
    popup.screenShotBtn = &Widgets::Button("SaveButton", page, Look::SaveBox, Look::Photo, "Save", 44);
    popup.shareBtn = &Widgets::Button("ShareButton", page, Look::ShareBox, Look::Video, "Share", 44);
    popup.hideButton = &Widgets::Button("HideButton", page, Look::HidePhotoBox, Look::Home, "X", 44);
    engine::Image& flash = Widgets::Picture("WhiteBackground", page, {{0, 0}, {1080, 1920}}, Look::Flash);
    flash.SetPicture("");
    // The flash spans the whole page, so it must not catch presses meant for the buttons.
    flash.raycastTarget = false;
    popup.whiteBackground = &flash.GetGameObject().AddComponent<engine::CanvasGroup>();
    flash.GetGameObject().SetActive(false);
    page.GetGameObject().SetActive(false);
    return parts;
}

PopupGift& PopupGift::Build(engine::Transform& parent) {
    engine::RectTransform& page = Popup("PopupGift", parent);
    auto& gift = page.GetGameObject().AddComponent<PopupGift>();
    engine::Image& panel = Widgets::Picture("Panel", page, Look::GiftPanelBox, Look::Panel);
    panel.SetPicture("");
    engine::Transform& body = panel.GetTransform();
    Widgets::Text("Title", body, Look::GiftTitleBox, "Coin Pack: 1000 coins", 52, Look::Text);
    gift.adsCount = &Widgets::Text("AdsCount", body, Look::GiftCountBox, "0/3", 64, Look::Text);
    gift.adsButton = &Widgets::Button("AdsButton", body, Look::GiftVideoBox, Look::Video, "Watch video", 44);
    gift.closeButton = &Widgets::Button("CloseButton", body, Look::GiftCloseBox, Look::Home, "X", 44);
    // Uses the same box as the video counter, so the burst is centred on it.
    engine::RectTransform& burst = Widgets::Rect("CoinBurst", body, Look::GiftCountBox);
    gift.coinBurst = &burst.GetGameObject().AddComponent<engine::ParticleSystem>();
    page.GetGameObject().SetActive(false);
    return gift;
}

}  // namespace SelfCare
