/*
 * Runs one button of a selector grid, whose entry brings its own picture, sound and action. The
 * apply button runs the action at once, while the ads button runs it only through the callback of
 * a rewarded video.
 */
#include "battle/popups/ItemSelector.h"

#include <string>

#include "battle/flow/BattleServices.h"
#include "battle/scenes/GameplayLook.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"

void ItemSelector::Setup(const ItemSelectorInfo& info) {
    if (engine::Image* image = itemImage.Get()) image->SetPicture(info.avatar);
    _info = info;
    engine::WeakRef<ItemSelector> self(this);
    if (engine::Button* apply = applyBtn.Get()) {
        // The listener keeps its own copy of the entry, so the caller's may go away after Setup.
        apply->ReplaceListeners([info] {
            AssetsManager::PlaySound2D(info.sfxName);
            if (info.applyAction) info.applyAction();
        });
    }
    if (engine::Button* ads = adsBtn.Get()) {
        ads->ReplaceListeners([self] {
            AssetsManager::PlaySound2D("Click_sfx");
            BattleServices::ShowRewarded(VideoPlacement, [self] {
                if (ItemSelector* selector = self.Get()) selector->WatchAdsFinished();
            });
        });
    }
}

void ItemSelector::WatchAdsFinished() {
    if (_info && _info->applyAction) _info->applyAction();
}

ItemSelector& ItemSelector::Build(engine::Transform& parent, int index) {
    using L = GameplayLook;
    // Four cells a row: index 5 is column 1 of the second row, at x (1 - 1.5) * 220 = -110 and y
    // -140.
    const float x = (static_cast<float>(index % 4) - 1.5f) * 220.0f;
    const float y = index < 4 ? 80.0f : -140.0f;
    engine::Image& image = Widgets::Panel("Item" + std::to_string(index), parent, {{x, y}, {190, 190}}, L::Card);
    auto& selector = image.GetGameObject().AddComponent<ItemSelector>();
    selector.itemImage = &image;
    selector.applyBtn = &image.GetGameObject().AddComponent<engine::Button>();
    selector.applyBtn->targetGraphic = &image;
    return selector;
}
