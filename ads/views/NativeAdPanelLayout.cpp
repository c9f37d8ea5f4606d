#include "ads/views/NativeAdPanelLayout.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

namespace {

constexpr float kMargin = 30;
constexpr float kIconSize = 120;
constexpr float kAdChoicesSize = 48;
constexpr float kHeadlineHeight = 70;
constexpr float kAdvertiserHeight = 50;
constexpr float kRowHeight = 70;
constexpr float kCtaHeight = 110;
constexpr int kHeadlineFont = 44;
constexpr int kAdvertiserFont = 32;
constexpr int kRatingFont = 40;
constexpr int kCtaFont = 44;
constexpr const char* kMaskName = "ContentImageMask";

engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                engine::Vector2 position) {
    engine::GameObject& object = parent.GetEngine().CreateObject<engine::RectTransform>(name, &parent);
    auto& rect = dynamic_cast<engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Image& MakeImage(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                         engine::Vector2 position) {
    auto& image = MakeRect(name, parent, size, position).GetGameObject().AddComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

engine::Label& MakeLabel(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                         engine::Vector2 position, int fontSize, const engine::Color& ink) {
    auto& label = MakeRect(name, parent, size, position).GetGameObject().AddComponent<engine::Label>();
    label.fontSize = fontSize;
    label.color = ink;
    label.alignment = engine::TextAlign::Left;
    label.raycastTarget = false;
    return label;
}

}  // namespace

engine::GameObject& NativeAdPanelLayout::MakeHolder(engine::Transform& parent, const NativeAdPanelLook& look) {
    engine::RectTransform& holder = MakeRect(look.name, parent, look.size, look.position);
    holder.GetGameObject().SetActive(false);
    return holder.GetGameObject();
}

void NativeAdPanelLayout::LayOut(NativeAdPanelBase& panel, engine::GameObject& holder, const NativeAdPanelLook& look) {
    const float w = look.size.x;
    const float h = look.size.y;
    panel.animator = holder.AddComponent<engine::Animator>();

    engine::RectTransform& container = MakeRect("Container", holder.GetTransform(), {}, {});
    container.StretchToParent();
    container.GetGameObject().AddComponent<engine::Image>().color = look.background;
    panel.ContainerObj = container.GetGameObject();

    const float top = h / 2 - kMargin;
    const float textX = -w / 2 + kMargin * 2 + kIconSize;
    const float textWidth = w - kIconSize - kAdChoicesSize - kMargin * 4;
    panel.IconLogoImage = MakeImage("IconLogo", container, {kIconSize, kIconSize},
                                    {-w / 2 + kMargin + kIconSize / 2, top - kIconSize / 2});
    panel.IconAdChoicesImage = MakeImage("IconAdChoices", container, {kAdChoicesSize, kAdChoicesSize},
                                         {w / 2 - kMargin / 2 - kAdChoicesSize / 2, top - kAdChoicesSize / 2});
    panel.HeadLineText = MakeLabel("HeadLine", container, {textWidth, kHeadlineHeight},
                                   {textX + textWidth / 2, top - kHeadlineHeight / 2}, kHeadlineFont, look.ink);
    panel.AdvertiserText = MakeLabel("Advertiser", container, {textWidth, kAdvertiserHeight},
                                     {textX + textWidth / 2, top - kHeadlineHeight - kAdvertiserHeight / 2},
                                     kAdvertiserFont, look.ink);

    const float bodyTop = top - kIconSize - kMargin;
    const float bodyHeight = bodyTop + h / 2 - kMargin;
    const float half = w / 2 - kMargin * 1.5f;
    engine::RectTransform& mask = MakeRect(kMaskName, container, {half, bodyHeight},
                                           {-w / 4 + kMargin / 4, bodyTop - bodyHeight / 2});
    engine::Image& content = MakeImage("ContentImage", mask, {}, {});
    dynamic_cast<engine::RectTransform&>(content.GetTransform()).StretchToParent();
    panel.ContentImage = content;

    const float rightX = w / 4 - kMargin / 4;
    engine::RectTransform& ratingRow = MakeRect("RatingRow", container, {half, kRowHeight},
                                                {rightX, bodyTop - kRowHeight / 2});
    panel.RatingText = MakeLabel("Rating", ratingRow, {half, kRowHeight}, {}, kRatingFont, look.ink);

    engine::RectTransform& cta = MakeRect("CallToAction", container, {half, kCtaHeight},
                                          {rightX, -h / 2 + kMargin + kCtaHeight / 2});
    auto& ctaImage = cta.GetGameObject().AddComponent<engine::Image>();
    ctaImage.color = look.ctaFill;
    cta.GetGameObject().AddComponent<engine::Button>().targetGraphic = &ctaImage;
    engine::Label& ctaText = MakeLabel("Text", cta, {half, kCtaHeight}, {}, kCtaFont, look.ctaInk);
    ctaText.alignment = engine::TextAlign::Center;
    ctaText.SetText(look.ctaPlaceholder);
    panel.CallToActionText = ctaText;
}

engine::RectTransform* NativeAdPanelLayout::ContentImageMaskOf(const NativeAdPanelBase& panel) {
    engine::Image* content = panel.ContentImage.Get();
    if (!content) return nullptr;
    engine::Transform* mask = content->GetTransform().Parent();
    return mask ? dynamic_cast<engine::RectTransform*>(mask) : nullptr;
}

}  // namespace NqToolKit
