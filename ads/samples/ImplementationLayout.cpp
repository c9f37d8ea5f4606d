/*
 * Builds the hand controls from a small table: one coin label and five buttons in two centred
 * rows. Each table row gives a button its object name, its text, the method it calls and, where
 * needed, the field that keeps it for later. The object is inactive while this happens and is
 * switched on as the last step.
 */
#include "ads/samples/Implementation.h"

#include <iterator>
#include <string>

#include "ads/views/AdViewParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace NqToolKit {

namespace {

engine::Button& MakeButton(const std::string& name, const std::string& text, engine::Transform& parent,
                           engine::Vector2 position, const Implementation::Look& look) {
    engine::Button& button = AdViewParts::Button(name, parent, look.buttonSize, position, look.buttonFill);
    AdViewParts::Text("Text", button.GetTransform(), look.buttonSize, {}, look.fontSize, engine::Color::White())
        .SetText(text);
    return button;
}

}  // namespace

Implementation& Implementation::Build(engine::Transform& parent, const Look& look) {
    engine::GameObject& object = parent.GetEngine().CreateObject<engine::RectTransform>("Implementation", &parent);
    dynamic_cast<engine::RectTransform&>(object.GetTransform()).StretchToParent();
    // Kept inactive until the label and the buttons are bound, so that the component does not
    // become active with half of its references set.
    object.SetActive(false);
    Implementation& sample = object.AddComponent<Implementation>();
    engine::Label& coins = AdViewParts::Text("CoinsText", object.GetTransform(), {600, 80}, look.coinsPosition,
                                             look.fontSize + 10, look.ink);
    coins.SetText("0");
    sample.coinsText = coins;

    // The handler and the field are member pointers, so one loop can serve every button. A null
    // field marks a button that Update does not switch on and off, as with the two banner buttons.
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
        // The first row is taken as full and the second as the rest, here 5 - 3 = 2. This fits
        // tables of four to six entries; a third row would need another count.
        const int inRow = row == 0 ? kColumns : static_cast<int>(std::size(entries)) - kColumns;
        // Centres each row on x = 0. With a column step of 340 the first row sits at -340, 0 and
        // 340 and the second at -170 and 170; their heights are -740 and -860.
        const float x = (static_cast<float>(i % kColumns) - static_cast<float>(inRow - 1) / 2) * look.columnStep;
        engine::Button& button =
            MakeButton(entry.name, entry.text, object.GetTransform(), {x, look.firstRowY - look.rowStep * row}, look);
        // The handler is copied into the listener because the table is local and gone by the time
        // a button is pressed. The weak reference turns a press after the component's end into
        // nothing.
        button.AddListener([self, handler = entry.handler] {
            if (Implementation* target = self.Get()) (target->*handler)();
        });
        if (entry.field) sample.*(entry.field) = button;
    }
    object.SetActive(true);
    return sample;
}

}  // namespace NqToolKit
