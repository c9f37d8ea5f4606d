#include <string>

#include "ads/samples/Implementation.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

namespace {

engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                engine::Vector2 position) {
    engine::GameObject& object = parent.GetEngine().CreateObject<engine::RectTransform>(name, &parent);
    auto& rect = dynamic_cast<engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

engine::Label& MakeLabel(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                         engine::Vector2 position, const std::string& text, int fontSize, const engine::Color& ink) {
    auto& label = MakeRect(name, parent, size, position).GetGameObject().AddComponent<engine::Label>();
    label.SetText(text);
    label.fontSize = fontSize;
    label.color = ink;
    label.raycastTarget = false;
    return label;
}

engine::Button& MakeButton(const std::string& name, const std::string& text, engine::Transform& parent,
                           engine::Vector2 position, const Implementation::Look& look) {
    engine::RectTransform& rect = MakeRect(name, parent, look.buttonSize, position);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.color = look.buttonFill;
    auto& button = rect.GetGameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    MakeLabel("Text", rect, look.buttonSize, {}, text, look.fontSize, engine::Color::White());
    return button;
}

}  // namespace

Implementation& Implementation::Build(engine::Transform& parent, const Look& look) {
    engine::GameObject& object = parent.GetEngine().CreateObject<engine::RectTransform>("Implementation", &parent);
    dynamic_cast<engine::RectTransform&>(object.GetTransform()).StretchToParent();
    object.SetActive(false);
    Implementation& sample = object.AddComponent<Implementation>();
    sample.coinsText = MakeLabel("CoinsText", object.GetTransform(), {600, 80}, look.coinsPosition, "0",
                                 look.fontSize + 10, look.ink);

    struct Entry {
        const char* name;
        const char* text;
        void (Implementation::*handler)();
        engine::WeakRef<engine::Button> Implementation::*field;
    };
    const Entry entries[] = {
        {"ShowBannerButton", "Show Banner", &Implementation::ShawBanner, nullptr},
        {"HideBannerButton", "Hide Banner", &Implementation::HideBanner, nullptr},
        {"InterstitialButton", "Interstitial", &Implementation::ShowInterstitial, &Implementation::intersttialButton},
        {"RewardedButton", "Rewarded", &Implementation::ShowRewardedVideo, &Implementation::rewardedButton},
        {"AppOpenButton", "App Open", &Implementation::ShowAppOpen, &Implementation::appOpenButton},
    };
    const engine::WeakRef<Implementation> self(sample);
    constexpr int kColumns = 3;
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
        const Entry& entry = entries[i];
        const int row = i / kColumns;
        const int inRow = row == 0 ? kColumns : static_cast<int>(std::size(entries)) - kColumns;
        const float x = (static_cast<float>(i % kColumns) - static_cast<float>(inRow - 1) / 2) * look.columnStep;
        engine::Button& button =
            MakeButton(entry.name, entry.text, object.GetTransform(), {x, look.firstRowY - look.rowStep * row}, look);
        button.AddListener([self, handler = entry.handler] {
            if (Implementation* target = self.Get()) (target->*handler)();
        });
        if (entry.field) sample.*(entry.field) = button;
    }
    object.SetActive(true);
    return sample;
}

}  // namespace NqToolKit
