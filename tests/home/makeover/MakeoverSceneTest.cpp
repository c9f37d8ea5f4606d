/*
 * Drives the whole makeover scene as a player would, with clicks, taps and finger drags, and
 * checks the doll, the saved data, the coins, the tracking events and the ad bridge calls that
 * result. Each test enters the scene itself, after storing any coins or counters that must be in
 * place beforehand. Timed steps then let tweens, scene loads and the photo flash finish before
 * their results are read. The try-on map and the doll show what is being tried, while DataManager
 * and PlayerPrefsData hold what is owned and worn, and many checks rest on the two differing.
 */
#include <algorithm>
#include <filesystem>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/save/ResourcesManager.h"
#include "home/makeover/DollZoomers.h"
#include "home/makeover/GamePlayUI.h"
#include "home/makeover/PopupGift.h"
#include "home/makeover/PopupInventory.h"
#include "home/makeover/PopupScreenShot.h"
#include "home/makeover/TabSwitcher.h"
#include "tests/home/makeover/MakeoverBed.h"
#include "tests/support/PointerGestures.h"

namespace {

using SelfCare::ItemInventoryPrefab;
using E = EquipmentType;

// Has no SetUp of its own, unlike a fixture that enters the scene for every test: some tests must
// write saved data before EnterMakeover runs.
class MakeoverSceneTest : public MakeoverBed {};

// Counts the times its object is switched off while it was on.
class SwitchOffCounter : public engine::Component {
public:
    int switchedOff = 0;
    void OnDisable() override { ++switchedOff; }
};

TEST_F(MakeoverSceneTest, SceneShape) {
    EnterMakeover();
    EXPECT_EQ(Find<engine::Canvas>("MakeoverCanvas").sortingOrder, 0);
    EXPECT_EQ(Find<engine::Canvas>("PopupCanvas").sortingOrder, 10);
    // Hidden objects are checked by their own flag, while the shown ones below must also have
    // every parent active.
    for (const char* hidden : {"PopupScreenShot", "PopupGift", "UnlockNewTab"}) {
        EXPECT_FALSE(Object(hidden)->ActiveSelf()) << hidden;
    }
    for (const char* shown : {"PopupInventory", "PageWardrobe", "PageDress", "HomeButton", "Doll", "EventSystem"}) {
        EXPECT_TRUE(Object(shown)->ActiveInHierarchy()) << shown;
    }
    EXPECT_FALSE(Object("PagePoses")->ActiveSelf());
    EXPECT_FALSE(Object("PageHair")->ActiveSelf());
    // The adjuster published its factor before the zoomer recorded the default framing.
    const auto& zoomers = Find<SelfCare::DollZoomers>("DollZoomers");
    EXPECT_GT(Controller().offset, 0.0f);
    // The zoomer's recorded height is -520 scaled by the offset. Had it recorded before the offset
    // was published, the two would not agree.
    EXPECT_FLOAT_EQ(zoomers.OriginalPosition().y, -520.0f * Controller().offset);
    EXPECT_EQ(Controller().gridAdapters.size(), 11u);
}

TEST_F(MakeoverSceneTest, GridsRecycleTheirCellsOverTheWholeWardrobe) {
    EnterMakeover();
    int items = 0;
    // This sum runs over all the grids, yet must equal the dress grid's count alone, because the
    // other grids hold no items until their tab is first shown.
    for (const auto& grid : Controller().gridAdapters) items += grid->ItemsCount();
    int shipped = 0;
    // Items flagged isHiddenAll are left out of both totals, as the grids do not list them.
    for (const DollSkin& item : AssetsManager::Instance().dollSkins.dollSkins) shipped += item.isHiddenAll ? 0 : 1;
    // Only the active grid has cells, and only for the rows in view.
    const auto* dressGrid = Controller().gridAdapters[0].Get();
    int dresses = 0;
    for (const DollSkin& item : AssetsManager::Instance().dressSkins) dresses += item.isHiddenAll ? 0 : 1;
    EXPECT_EQ(dressGrid->ItemsCount(), dresses);
    const auto cells = engine.FindAll<ItemInventoryPrefab>(true);
    EXPECT_GT(static_cast<int>(cells.size()), 0);
    EXPECT_LT(static_cast<int>(cells.size()), dressGrid->ItemsCount());
    EXPECT_EQ(items, dressGrid->ItemsCount()) << "grids of hidden slots build when shown";
    EXPECT_GE(shipped, 250);
    // Every slot tab shows its own grid with all its items.
    int shown = 0;
    for (auto& tab : Find<SelfCare::TabSwitcher>("PageWardrobe").tabs) {
        // Unlocked first, so the click opens the tab as an owned one instead of raising the lock
        // panel over it.
        PlayerPrefsData::UnlockTab(tab.equipmentType);
        tab.selectBtn->Click();
        engine.StepFrames(2);
        for (const auto& grid : Controller().gridAdapters) {
            // Only the grid now in view adds its count, so each slot is counted on its own turn.
            // An item missing from its grid, or listed in two, would move the sum away from the
            // shipped total.
            if (grid->GetGameObject().ActiveInHierarchy()) shown += grid->ItemsCount();
        }
    }
    EXPECT_EQ(shown, shipped);
}

// A finger drags the dress grid row by row to its end, where the last dress is tried on.
TEST_F(MakeoverSceneTest, DraggingTheWardrobeBringsItsLastItemToTryOn) {
    EnterMakeover();
    engine::EventSystem& events = *engine::EventSystem::Current(engine);
    const auto& grid = *Controller().gridAdapters[0].Get();
    auto& scroll = *grid.GetGameObject().GetComponent<engine::ScrollRect>();
    std::string last;
    // Keeps the previous name when an item is hidden, so the loop ends with the last dress that
    // the grid really lists.
    for (const DollSkin& item : AssetsManager::Instance().dressSkins) last = item.isHiddenAll ? last : item.armor;
    // Without this precondition the test could pass with no scrolling at all.
    ASSERT_EQ(Cell(last), nullptr) << "the last dress starts out of view";
    const engine::Vector2 centre = vestique_test::ScreenCentre(scroll);
    const engine::Rect view = dynamic_cast<const engine::RectTransform&>(scroll.GetTransform()).WorldRect();
    // Each stroke runs from 0.4 of the view's height on one side of the centre to 0.4 on the
    // other. In a view 500 high that is 400 of travel, with both ends still inside the view.
    const engine::Vector2 stroke{0, view.height * 0.4f};
    int strokes = 0;
    // Position 1 is the start of the list and 0 its end. The limit of 30 strokes stops the loop if
    // the grid does not move, and the check after it then fails instead of the test hanging.
    for (; strokes < 30 && scroll.VerticalNormalizedPosition() > 0.0f; ++strokes) {
        vestique_test::Drag(engine, events, centre + stroke, centre - stroke, 4);
        // The scroll must come to rest before the next stroke, so that the loop condition reads a
        // settled position.
        vestique_test::StepUntilSettled(engine, scroll);
    }
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f) << "at rest at the grid's end";
    EXPECT_LT(static_cast<int>(engine.FindAll<ItemInventoryPrefab>(true).size()), grid.ItemsCount())
        << "the cells were recycled on the way";
    ItemInventoryPrefab* cell = Cell(last);
    ASSERT_NE(cell, nullptr);
    const engine::Vector2 tryAt = vestique_test::ScreenCentre(*cell->tryButton);
    // Tapped by screen position and not through Click, so the event system has to find the button
    // itself. The returned object shows that nothing covers the button at its centre.
    EXPECT_EQ(events.Tap(tryAt.x, tryAt.y), &cell->tryButton->GetGameObject());
    EXPECT_EQ(Controller().mixAndMatchDoll->dressSkin, last);
    EXPECT_EQ(Controller().GetTryOnId().at(E::Dress), last);
}

// Starting a drag on a cell's button scrolls the grid and leaves the button alone.
TEST_F(MakeoverSceneTest, APressThatBecomesADragDoesNotPressTheCellUnderIt) {
    EnterMakeover();
    engine::EventSystem& events = *engine::EventSystem::Current(engine);
    auto& scroll = *Controller().gridAdapters[0]->GetGameObject().GetComponent<engine::ScrollRect>();
    ItemInventoryPrefab* cell = Cell("Dress/Dress02");
    ASSERT_NE(cell, nullptr);
    // Both the doll and the try-on map are remembered, since a try would change the two together.
    const std::string before = Controller().mixAndMatchDoll->dressSkin;
    const std::string triedBefore = Controller().GetTryOnId().at(E::Dress);
    const engine::Vector2 at = vestique_test::ScreenCentre(*cell->tryButton);
    // The press lands on the middle of the try button, and the 40 units of travel turn it into a
    // drag.
    vestique_test::Drag(engine, events, at, at - engine::Vector2{0, 40}, 4);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 1.0f) << "the grid moved";
    EXPECT_EQ(Controller().mixAndMatchDoll->dressSkin, before) << "the try button did not fire";
    EXPECT_EQ(Controller().GetTryOnId().at(E::Dress), triedBefore);
}

TEST_F(MakeoverSceneTest, TryOnMapFollowsTheClashTable) {
    EnterMakeover();
    struct Case {
        E slot;
        std::vector<E> emptied;
        std::vector<E> kept;
    };
    const Case cases[] = {
        {E::Dress, {E::Top, E::Skirt, E::Pant}, {E::Shoes}},
        {E::Skirt, {E::Dress, E::Pant}, {E::Top}},
        {E::Shoes, {}, {E::Top, E::Pant, E::Dress, E::Skirt}},
    };
    for (const Case& c : cases) {
        // Filling every slot again wipes what the previous case emptied. TryOnForValid sets a slot
        // without clearing its clashes, otherwise these five calls would empty one another.
        for (E slot : {E::Top, E::Pant, E::Dress, E::Skirt, E::Shoes}) Controller().TryOnForValid(slot, "worn");
        Controller().SetTryOnId(c.slot, "new");
        const auto& map = Controller().GetTryOnId();
        EXPECT_EQ(map.at(c.slot), "new");
        // A clashing slot stays in the map with an empty string. Trying a dress, for example,
        // leaves Top, Skirt and Pant empty and Shoes still worn. A removed key would make at()
        // throw.
        for (E slot : c.emptied) EXPECT_EQ(map.at(slot), "") << EnumName(c.slot) << " empties " << EnumName(slot);
        for (E slot : c.kept) EXPECT_EQ(map.at(slot), "worn") << EnumName(c.slot) << " keeps " << EnumName(slot);
    }
}

TEST_F(MakeoverSceneTest, TryIsFreeBuyWearsAndOwnsForCoins) {
    // 160 coins cover the 150-coin dress but not the 200-coin one, and leave 10 after the
    // purchase.
    ResourcesManager::SetCoin(160);
    EnterMakeover();
    ItemInventoryPrefab* cell = Cell("Dress/Dress02");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Shown(cell->buyButton));
    // The price is read from the label on the button's first child, so the order of the button's
    // children matters here.
    EXPECT_EQ(cell->buyButton->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Label>()->Text(),
              "150 <sprite name=coin>");
    EXPECT_TRUE(Shown(cell->adsButton));

    EXPECT_FALSE(Shown(cell->selectedMark));
    cell->tryButton->Click();
    EXPECT_EQ(Controller().mixAndMatchDoll->dressSkin, "Dress/Dress02");
    // The tried-on cell says so over its picture; the one tried before no longer does.
    cell = Cell("Dress/Dress02");
    EXPECT_TRUE(Shown(cell->selectedMark));
    EXPECT_EQ(cell->selectedMark->GetTransform().GetSiblingIndex(), cell->icon->GetTransform().GetSiblingIndex() + 1)
        << "drawn over the picture";
    // Trying another dress must move the mark, and the cells are looked up by item each time
    // because a grid may bind a cell anew.
    Cell("Dress/Dress03")->tryButton->Click();
    EXPECT_FALSE(Shown(Cell("Dress/Dress02")->selectedMark));
    Cell("Dress/Dress02")->tryButton->Click();
    EXPECT_EQ(Controller().GetTryOnId().at(E::Dress), "Dress/Dress02");
    // Find returns null when nothing is stored for the slot, and the empty string then stands in.
    // Either way a try must not have reached the saved outfit.
    EXPECT_NE(PlayerPrefsData::CurrentEquips().Find(E::Dress) ? *PlayerPrefsData::CurrentEquips().Find(E::Dress) : "",
              "Dress/Dress02");
    EXPECT_EQ(ResourcesManager::Coin(), 160);

    // Not enough coins for the 200-coin dress: nothing changes.
    ItemInventoryPrefab* dear = Cell("Dress/Dress03");
    ASSERT_NE(dear, nullptr);
    dear->buyButton->Click();
    EXPECT_TRUE(engine::Log::Contains("Not enough coins"));
    EXPECT_EQ(ResourcesManager::Coin(), 160);
    // Ownership is looked up by slot and number, while the worn item is looked up by its armor
    // name.
    EXPECT_FALSE(DataManager::Instance().IsSkinUnlocked(E::Dress, 3));

    // Read before the purchase because the record may already hold spending; only the rise of 150
    // is checked.
    const int outBefore = levelTracking->eventLevelPlay()->resourceOut;
    cell = Cell("Dress/Dress02");
    cell->buyButton->Click();
    EXPECT_EQ(ResourcesManager::Coin(), 10);
    EXPECT_EQ(levelTracking->eventLevelPlay()->resourceOut, outBefore + 150);
    EXPECT_TRUE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress02"));
    EXPECT_TRUE(DataManager::Instance().IsSkinUnlocked(E::Dress, 2));
    EXPECT_FALSE(DataManager::Instance().IsSkinUnlocked(E::Top, 2)) << "ownership is per slot";
    cell = Cell("Dress/Dress02");
    EXPECT_TRUE(Shown(cell->tryButton));
    // A worn item shows the check mark instead of the apply button, and being owned it no longer
    // offers a price or a video. Trying stays possible.
    EXPECT_TRUE(Shown(cell->checkedGameObject));
    EXPECT_FALSE(Shown(cell->applyButton));
    EXPECT_FALSE(Shown(cell->buyButton));
    EXPECT_FALSE(Shown(cell->adsButton));
    // The stored outfit clears what the dress clashes with.
    EXPECT_EQ(*PlayerPrefsData::CurrentEquips().Find(E::Top), "");
}

TEST_F(MakeoverSceneTest, ExactlyThePriceBuysTheItem) {
    // The edge of the price check: 150 coins against a price of 150 must pass and leave exactly 0.
    ResourcesManager::SetCoin(150);
    EnterMakeover();
    ItemInventoryPrefab* cell = Cell("Dress/Dress02");
    ASSERT_NE(cell, nullptr);
    cell->buyButton->Click();
    EXPECT_FALSE(engine::Log::Contains("Not enough coins"));
    EXPECT_EQ(ResourcesManager::Coin(), 0);
    EXPECT_TRUE(DataManager::Instance().IsSkinUnlocked(E::Dress, 2));
    EXPECT_TRUE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress02"));
}

TEST_F(MakeoverSceneTest, FreeItemOffersTryAndVideoThenApplyAfterAnInterstitial) {
    EnterMakeover();
    ItemInventoryPrefab* cell = Cell("Dress/Dress05");
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(Shown(cell->buyButton));
    EXPECT_TRUE(Shown(cell->adsButton));
    cell->adsButton->Click();
    EXPECT_NE(std::find(bridge.calls.begin(), bridge.calls.end(), "ShowRewardedVideo:buy_item_fight"), bridge.calls.end());
    EXPECT_TRUE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress05"));
    // Wearing another owned item goes through the interstitial.
    ItemInventoryPrefab* other = Cell("Dress/Dress02");
    ASSERT_NE(other, nullptr);
    // Unlocked behind the scene's back, so OnReset has to follow before the cell can show its
    // apply button.
    DataManager::Instance().UnlockNewSkin(E::Dress, 2);
    Controller().OnReset();
    other = Cell("Dress/Dress02");
    ASSERT_TRUE(Shown(other->applyButton));
    // With ads on, the interstitial stays open and the dress is put on only when it closes. The
    // checks on both sides of CloseInterstitial hold that order.
    bridge.showAds = true;
    other->applyButton->Click();
    EXPECT_FALSE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress02"));
    ASSERT_TRUE(bridge.CloseInterstitial());
    EXPECT_TRUE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress02"));
    EXPECT_EQ(bridge.calls.back(), "ShowInterstitial inter_selfcare_item");
}

TEST_F(MakeoverSceneTest, AnItemUnlockedByAVideoIsOwnedAsWellAsWorn) {
    EnterMakeover();
    ItemInventoryPrefab* cell = Cell("Dress/Dress05");
    ASSERT_NE(cell, nullptr);
    // The theme id is the number under which the item is owned, and the checks need it both before
    // and after the reward.
    const int theme = cell->Item().themeId;
    ASSERT_FALSE(DataManager::Instance().IsSkinUnlocked(E::Dress, theme));
    // A video closed before its reward changes nothing.
    bridge.rewardsPay = false;
    cell->adsButton->Click();
    EXPECT_FALSE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress05"));
    EXPECT_FALSE(DataManager::Instance().IsSkinUnlocked(E::Dress, theme));
    bridge.rewardsPay = true;
    cell->adsButton->Click();
    EXPECT_TRUE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress05"));
    EXPECT_TRUE(DataManager::Instance().IsSkinUnlocked(E::Dress, theme));
    // Owned, it offers neither a price nor a video again once another dress is worn.
    DataManager::Instance().EquipSkin(E::Dress, "Dress/Dress02");
    Controller().OnReset();
    cell = Cell("Dress/Dress05");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell->applyButton));
    EXPECT_FALSE(Shown(cell->buyButton));
    EXPECT_FALSE(Shown(cell->adsButton));
}

TEST_F(MakeoverSceneTest, LockedTabShowsItsPageUnderTheLockUntilItsVideo) {
    EnterMakeover();
    // Drops the calls made on entry, so the empty check covers only the click on the locked tab.
    bridge.calls.clear();
    Click("TabHair");
    EXPECT_TRUE(Object("UnlockNewTab")->ActiveSelf());
    EXPECT_TRUE(Object("PageHair")->ActiveSelf());
    EXPECT_TRUE(bridge.calls.empty()) << "no interstitial on a locked tab";
    EXPECT_EQ(Last("makeover_open_tab")["tab_name"], "Hair");
    engine.StepSeconds(0.4f);
    // The doll's parent tells which framing is in use: TopPoint is the close view for hair,
    // DollParent the view of the whole doll. The wait before it lets the change of framing finish.
    EXPECT_EQ(Controller().mixAndMatchDoll->GetTransform().Parent(), &Object("TopPoint")->GetTransform());
    Click("UnlockButton");
    EXPECT_EQ(bridge.calls.back(), "ShowRewardedVideo:video_tab_unlockHair");
    EXPECT_FALSE(Object("UnlockNewTab")->ActiveSelf());
    EXPECT_TRUE(Object("PageHair")->ActiveSelf());
    EXPECT_TRUE(PlayerPrefsData::GetUnlockTab(E::Hair));

    // An unlocked tab goes through the interstitial; shoes frame the whole doll again.
    Click("TabShoes");
    Click("UnlockButton");
    Click("TabShoes");
    EXPECT_EQ(bridge.calls.back(), "ShowInterstitial inter_selfcare_tab");
    engine.StepSeconds(0.4f);
    EXPECT_EQ(Controller().mixAndMatchDoll->GetTransform().Parent(), &Object("DollParent")->GetTransform());
    // The pose board frames the whole doll; the wardrobe again frames the slot last clicked.
    Click("TabHair");
    Click("TopTabPoses");
    engine.StepSeconds(0.4f);
    EXPECT_EQ(Controller().mixAndMatchDoll->GetTransform().Parent(), &Object("DollParent")->GetTransform());
    Click("TopTabWardrobe");
    engine.StepSeconds(0.4f);
    EXPECT_EQ(Controller().mixAndMatchDoll->GetTransform().Parent(), &Object("TopPoint")->GetTransform());
}

TEST_F(MakeoverSceneTest, CoinPackPaysOnTheThirdVideoWhateverTheDay) {
    // Stored before entry with two videos already watched, so the next one is the third and pays.
    PlayerPrefsData::SetCoinPackSelfCareAdsCount(2);
    EnterMakeover();
    const int coins = ResourcesManager::Coin();
    Click("GiftButton");
    engine.Step();
    auto& gift = Find<SelfCare::PopupGift>("PopupGift");
    EXPECT_EQ(gift.adsCount->Text(), "2/3");
    Find<engine::Button>("PopupGift/Panel/AdsButton").Click();
    EXPECT_EQ(ResourcesManager::Coin(), coins + 1000);
    // The counter starts over once the pack pays: 2 becomes 3, pays 1000 coins and returns to 0.
    // The video after that shows 1/3 and pays nothing.
    EXPECT_EQ(PlayerPrefsData::CoinPackSelfCareAdsCount(), 0);
    EXPECT_EQ(gift.adsCount->Text(), "0/3");
    EXPECT_EQ(Last("get_coin_done")["mode_name"], "false");
    EXPECT_EQ(levelTracking->eventLevelPlay()->resourceIn, 1000);
    gift.adsButton->Click();
    EXPECT_EQ(ResourcesManager::Coin(), coins + 1000);
    EXPECT_EQ(gift.adsCount->Text(), "1/3");
    gift.closeButton->Click();
    EXPECT_EQ(bridge.calls.back(), "ShowInterstitial inter_coin_pack_close");
}

TEST_F(MakeoverSceneTest, CoinsWithoutAnOpenLevelRecordAreLoggedNotLost) {
    EnterMakeover();
    // No frame is stepped after this press, so the makeover scene and its popup are still there
    // for the direct call to GetCoin.
    Click("HomeButton");
    // The record is closed; paying in now finds none.
    auto* gift = &Find<SelfCare::PopupGift>("PopupGift");
    gift->GetCoin();
    EXPECT_TRUE(engine::Log::Contains("No open level record for coins in 1000"));
}

TEST_F(MakeoverSceneTest, PhotoSavesAndSharesOnlyThisOpeningsPhoto) {
    EnterMakeover();
    Click("TakePhotoButton");
    EXPECT_EQ(Count("makeover_photo_click"), 1);
    auto& popup = Find<SelfCare::PopupScreenShot>("PopupScreenShot");
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    // The inventory counts as hidden when either its object is off or its view is not visible.
    EXPECT_FALSE(Object("PopupInventory")->ActiveSelf() && Find<SelfCare::PopupInventory>("PopupInventory").view->IsVisible());
    const std::string share = popup.shareAmountTMP->Text();
    // Skips the closing bracket of the sprite tag and the space after it, so text ending in ">
    // 345" gives 345. The number is drawn from 100 up to 599.
    const int shares = std::stoi(share.substr(share.find('>') + 2));
    EXPECT_GE(shares, 100);
    EXPECT_LT(shares, 600);
    // An early tap finds no photo of this opening yet.
    Click("SaveButton");
    Click("ShareButton");
    EXPECT_EQ(Count("makeover_photo_save"), 0);
    EXPECT_EQ(Count("makeover_photo_share"), 0);
    EXPECT_FALSE(engine::Log::Contains("Screenshot saved!"));
    StepFlashAndPhoto();
    ASSERT_TRUE(popup.HasPhoto());
    // The popup's own buttons were hidden for the capture and are back.
    EXPECT_TRUE(Object("SaveButton")->ActiveSelf());
    Click("SaveButton");
    EXPECT_EQ(Count("makeover_photo_save"), 1);
    // Counts the entries in the folder, so one save must write exactly one file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "Pictures" / "Vestique"), {}), 1);
    Click("ShareButton");
    EXPECT_EQ(Count("makeover_photo_share"), 1);
    // The screen's buttons are hidden while the share sheet takes the photo.
    EXPECT_FALSE(Object("TakePhotoButton")->ActiveSelf());
    engine.StepFrames(2);
    EXPECT_TRUE(Object("TakePhotoButton")->ActiveSelf());
    // Back to the wardrobe; a second opening starts without a photo.
    Click("HideButton");
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    // Counted again here because the first opening has already added to it.
    const int clicks = Count("makeover_photo_click");
    Click("TakePhotoButton");
    EXPECT_EQ(Count("makeover_photo_click"), clicks + 1);
    EXPECT_FALSE(popup.HasPhoto());
}

TEST_F(MakeoverSceneTest, ThePhotoIsTakenWithoutThePopupsOwnButtons) {
    EnterMakeover();
    Click("TakePhotoButton");
    const char* const own[] = {"SaveButton", "ShareButton", "HideButton"};
    std::vector<SwitchOffCounter*> counters;
    for (const char* name : own) {
        // The buttons must be on before the counters are attached, since a counter records only a
        // change from on to off.
        ASSERT_TRUE(Object(name)->ActiveInHierarchy()) << name << " is shown during the flash";
        // Attached after the popup has opened, so nothing that happened to the buttons during the
        // opening is counted.
        counters.push_back(&Object(name)->AddComponent<SwitchOffCounter>());
    }
    StepFlashAndPhoto();
    ASSERT_TRUE(Find<SelfCare::PopupScreenShot>("PopupScreenShot").HasPhoto());
    for (std::size_t i = 0; i < counters.size(); ++i) {
        // The final state alone proves nothing, as a button that was never hidden would also be
        // on. One switch-off shows that it was hidden for the capture, and hidden only once.
        EXPECT_EQ(counters[i]->switchedOff, 1) << own[i] << " is hidden for the capture";
        EXPECT_TRUE(Object(own[i])->ActiveSelf()) << own[i] << " is back after it";
    }
}

TEST_F(MakeoverSceneTest, SaveAndShareWaitForThisOpeningsPhotoThoughAnEarlierOneExists) {
    EnterMakeover();
    Click("TakePhotoButton");
    StepFlashAndPhoto();
    Click("HideButton");
    // The second opening: its buttons are shown at once, while the flash still runs.
    Click("TakePhotoButton");
    auto& popup = Find<SelfCare::PopupScreenShot>("PopupScreenShot");
    ASSERT_FALSE(popup.HasPhoto());
    // Both buttons accept presses, so the missing save and share below come from the missing photo
    // and not from disabled buttons.
    ASSERT_TRUE(popup.screenShotBtn->IsInteractable());
    ASSERT_TRUE(popup.shareBtn->IsInteractable());
    Click("SaveButton");
    Click("ShareButton");
    // Gives a save or share that was wrongly started time to show up, while staying well short of
    // the flash's end.
    engine.StepFrames(2);
    EXPECT_EQ(Count("makeover_photo_save"), 0);
    EXPECT_EQ(Count("makeover_photo_share"), 0);
    // The first opening was closed without saving, so the folder can exist only if one of the two
    // early presses wrote the older photo.
    EXPECT_FALSE(std::filesystem::exists(temp / "Pictures" / "Vestique")) << "the earlier photo is not saved";
    StepFlashAndPhoto();
    ASSERT_TRUE(popup.HasPhoto());
    Click("SaveButton");
    EXPECT_EQ(Count("makeover_photo_save"), 1);
}

TEST_F(MakeoverSceneTest, HomeButtonClosesTheVisitAsAWinAndGoesHome) {
    EnterMakeover();
    Click("HomeButton");
    EXPECT_EQ(Count("level_end"), 1);
    EXPECT_EQ(bridge.calls.back(), "ShowInterstitial inter_selfcare_home");
    // Long enough for the home scene to become active. The loading screen stays up longer, which
    // is why its check comes after a further wait.
    engine.StepSeconds(0.6f);
    EXPECT_EQ(Active(), "Main");
    engine.StepSeconds(1.6f);
    EXPECT_FALSE(AssetsManager::Instance().loadingScreen->GetGameObject().ActiveSelf());
}

// Pressed again while home loads: nothing more is closed, shown or loaded.
TEST_F(MakeoverSceneTest, ASecondHomePressWhileHomeLoadsDoesNothing) {
    EnterMakeover();
    int loads = 0;
    // Registered before the first press so that no load is missed.
    const int listener = engine.Scenes().sceneLoaded.Add([&loads](const engine::Scene&) { ++loads; });
    Click("HomeButton");
    Click("HomeButton");
    EXPECT_EQ(Count("level_end"), 1);
    EXPECT_EQ(std::count(bridge.calls.begin(), bridge.calls.end(), "ShowInterstitial inter_selfcare_home"), 1);
    engine.StepSeconds(0.6f);
    EXPECT_EQ(Active(), "Main");
    // The extra time lets a second load finish if one had been queued, so that the count of one
    // means something.
    engine.StepSeconds(2.0f);
    EXPECT_EQ(loads, 1);
    // The listener refers to the local counter and must be removed before that counter goes out of
    // scope.
    engine.Scenes().sceneLoaded.Remove(listener);
}

TEST_F(MakeoverSceneTest, ResetRestoresTheDefaultOutfitOnlyAtFirst) {
    EnterMakeover();
    // The video puts the dress on for good, which gives the reset a stored outfit to undo.
    Cell("Dress/Dress05")->adsButton->Click();
    ASSERT_TRUE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress05"));
    Click("SetDefaultButton");
    EXPECT_FALSE(DataManager::Instance().IsSkinEquipped(E::Dress, "Dress/Dress05"));
    EXPECT_EQ(Controller().GetTryOnId().at(E::Dress), "Dress/Dress05") << "the try-on map is kept";
    // Covers the button's shrinking to zero scale, after which it is switched off.
    engine.StepSeconds(3.5f);
    EXPECT_FLOAT_EQ(Object("SetDefaultButton")->GetTransform().LocalScale().x, 0.0f);
    EXPECT_FALSE(Object("SetDefaultButton")->ActiveSelf());
    // A photo afterwards leaves it gone.
    Click("TakePhotoButton");
    // Lets the capture finish, since showing the screen's buttons again afterwards must not bring
    // this one back.
    engine.StepSeconds(1.1f);
    EXPECT_FALSE(Object("SetDefaultButton")->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(MakeoverSceneTest, PhotoShowsTheSavedOutfitAndACityWithoutItsRecordKeepsTheBackground) {
    EnterMakeover();
    // A stored city the cities data has no record of.
    PlayerPrefsData::SetCurrentCity(CityType::Default);
    Cell("Dress/Dress02")->tryButton->Click();
    auto& popup = Find<SelfCare::PopupScreenShot>("PopupScreenShot");
    // Remembered before the popup opens, because opening it is what would replace the background.
    const std::string before = popup.cityBackground->Picture();
    Click("TakePhotoButton");
    EXPECT_EQ(popup.locationTMP->Text(), "Default");
    EXPECT_EQ(popup.cityBackground->Picture(), before);
    EXPECT_TRUE(engine::Log::Contains("No record of the current city"));
    auto& photoDoll = Find<SelfCare::MixAndMatchDollSelfCare>("PhotoDoll");
    // The doll in the scene wears the try-on while the photo doll does not, so the two dress from
    // different sources.
    EXPECT_EQ(Controller().mixAndMatchDoll->dressSkin, "Dress/Dress02");
    EXPECT_NE(photoDoll.dressSkin, "Dress/Dress02") << "the photo shows the saved outfit, not the try-on";
    // A city without a record must not stop the capture either.
    StepFlashAndPhoto();
    EXPECT_TRUE(popup.HasPhoto());
}

}  // namespace
