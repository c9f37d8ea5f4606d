/*
 * Builds the view tree of a native-ad panel and stores each piece in the panel's fields. The
 * header's Build calls MakeHolder, adds the panel component, runs LayOut and only then activates
 * the holder. Positions are worked out from the centre of the parent, with y growing upwards, and
 * follow the size in the look while margins, icons and text heights stay fixed. The worked numbers
 * below use the default size of 960 by 560.
 */
#include "ads/views/NativeAdPanelLayout.h"

#include <string>

#include "ads/views/AdViewParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

namespace {

engine::Label& LeftText(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                        engine::Vector2 position, int fontSize, const engine::Color& ink) {
    return AdViewParts::Text(name, parent, size, position, fontSize, ink, engine::TextAlign::Left);
}

constexpr float kMargin = 30;
constexpr float kIconSize = 120;
constexpr float kAdChoicesSize = 48;
// Headline and advertiser heights add up to the icon size, 70 + 50 = 120, so the text block ends
// level with the icon. A taller pair would run into the margin above the body.
constexpr float kHeadlineHeight = 70;
constexpr float kAdvertiserHeight = 50;
constexpr float kRowHeight = 70;
constexpr float kCtaHeight = 110;
constexpr int kHeadlineFont = 44;
constexpr int kAdvertiserFont = 32;
constexpr int kRatingFont = 40;
constexpr int kCtaFont = 44;
constexpr const char* kMaskName = "ContentImageMask";

}  // namespace

engine::GameObject& NativeAdPanelLayout::MakeHolder(engine::Transform& parent, const NativeAdPanelLook& look) {
    engine::RectTransform& holder = AdViewParts::Rect(look.name, parent, look.size, look.position);
    // Inactive before the panel component is added, so its creation code waits until LayOut has
    // set the fields and the placeholder text.
    holder.GetGameObject().SetActive(false);
    return holder.GetGameObject();
}

void NativeAdPanelLayout::LayOut(NativeAdPanelBase& panel, engine::GameObject& holder, const NativeAdPanelLook& look) {
    const float w = look.size.x;
    const float h = look.size.y;
    panel.animator = holder.AddComponent<engine::Animator>();

    engine::RectTransform& container = AdViewParts::Rect("Container", holder.GetTransform(), {}, {});
    // Fills the holder, so the container's size is the look's size and the offsets below can be
    // taken from w and h.
    container.StretchToParent();
    container.GetGameObject().AddComponent<engine::Image>().color = look.background;
    panel.ContainerObj = container.GetGameObject();

    // The upper edge of the content: 560 / 2 - 30 = 250.
    const float top = h / 2 - kMargin;
    // The left edge of the texts, one margin right of the icon: -480 + 60 + 120 = -300, with the
    // icon spanning -450 to -330.
    const float textX = -w / 2 + kMargin * 2 + kIconSize;
    // What is left beside both icons and four margins: 960 - 120 - 48 - 120 = 672, so the texts
    // end at 372 and the AdChoices mark starts at 417.
    const float textWidth = w - kIconSize - kAdChoicesSize - kMargin * 4;
    panel.IconLogoImage = AdViewParts::Picture("IconLogo", container, {kIconSize, kIconSize},
                                    {-w / 2 + kMargin + kIconSize / 2, top - kIconSize / 2});
    panel.IconAdChoicesImage = AdViewParts::Picture("IconAdChoices", container, {kAdChoicesSize, kAdChoicesSize},
                                         {w / 2 - kMargin / 2 - kAdChoicesSize / 2, top - kAdChoicesSize / 2});
    panel.HeadLineText = LeftText("HeadLine", container, {textWidth, kHeadlineHeight},
                                   {textX + textWidth / 2, top - kHeadlineHeight / 2}, kHeadlineFont, look.ink);
    panel.AdvertiserText = LeftText("Advertiser", container, {textWidth, kAdvertiserHeight},
                                     {textX + textWidth / 2, top - kHeadlineHeight - kAdvertiserHeight / 2},
                                     kAdvertiserFont, look.ink);

    // The body starts one margin below the icon, at 250 - 120 - 30 = 100, and ends one margin
    // above the lower edge, at -250, which makes it 350 high.
    const float bodyTop = top - kIconSize - kMargin;
    const float bodyHeight = bodyTop + h / 2 - kMargin;
    // Two columns share the width with a margin at each side and one between them: 480 - 45 = 435
    // each. The left one spans -450 to -15, the right one 15 to 450.
    const float half = w / 2 - kMargin * 1.5f;
    engine::RectTransform& mask = AdViewParts::Rect(kMaskName, container, {half, bodyHeight},
                                           {-w / 4 + kMargin / 4, bodyTop - bodyHeight / 2});
    engine::Image& content = AdViewParts::Picture("ContentImage", mask, {}, {});
    // The reference cast throws if the transform is of another type; it holds here because Picture
    // puts the image on a rectangle made by Rect.
    dynamic_cast<engine::RectTransform&>(content.GetTransform()).StretchToParent();
    panel.ContentImage = content;

    const float rightX = w / 4 - kMargin / 4;
    // The rating label gets a parent of its own because FillRating hides the label's parent;
    // placed directly in the container, it would take the whole panel with it.
    engine::RectTransform& ratingRow = AdViewParts::Rect("RatingRow", container, {half, kRowHeight},
                                                {rightX, bodyTop - kRowHeight / 2});
    panel.RatingText = LeftText("Rating", ratingRow, {half, kRowHeight}, {}, kRatingFont, look.ink);

    engine::Button& ctaButton = AdViewParts::Button("CallToAction", container, {half, kCtaHeight},
                                                    {rightX, -h / 2 + kMargin + kCtaHeight / 2}, look.ctaFill);
    engine::Transform& cta = ctaButton.GetTransform();
    engine::Label& ctaText = AdViewParts::Text("Text", cta, {half, kCtaHeight}, {}, kCtaFont, look.ctaInk);
    // Has to be set before the holder is activated, since the panel's OnCreate keeps this text as
    // its placeholder.
    ctaText.SetText(look.ctaPlaceholder);
    panel.CallToActionText = ctaText;
}

// Returns null when the main image is gone, has no parent, or its parent is not a rectangle.
engine::RectTransform* NativeAdPanelLayout::ContentImageMaskOf(const NativeAdPanelBase& panel) {
    engine::Image* content = panel.ContentImage.Get();
    if (!content) return nullptr;
    engine::Transform* mask = content->GetTransform().Parent();
    return mask ? dynamic_cast<engine::RectTransform*>(mask) : nullptr;
}

}  // namespace NqToolKit
