/*
 * Builds the wardrobe panel's widget tree in code and returns raw pointers to the pieces the scene
 * still has to wire. Build makes the backing and three top pages, then hands the first page to
 * Wardrobe, which adds a tab, a page and a grid for each slot. Grid sets up a scrolling viewport
 * and gives its adapter a factory that calls Cell whenever another card is needed. Nothing is
 * switched here: the tab components choose the visible page and the lock's state once they start.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/view/UiView.h"
#include "foundation/core/EnumInfo.h"
#include "home/makeover/FightBoard.h"
#include "home/makeover/InventoryGridAdapter.h"
#include "home/makeover/PoseGrid.h"
#include "home/makeover/ItemInventoryPrefab.h"
#include "home/makeover/MakeoverLook.h"
#include "home/makeover/PopupInventory.h"
#include "home/makeover/TabSwitcher.h"
#include "home/makeover/TabSwitcherGroup.h"

namespace SelfCare {

namespace {

using Look = MakeoverLook;

// The slot tabs from left to right; the first is the one shown at start.
constexpr EquipmentType SlotOrder[] = {EquipmentType::Dress, EquipmentType::Top,   EquipmentType::Skirt,
                                       EquipmentType::Pant,  EquipmentType::Shoes, EquipmentType::Socks,
                                       EquipmentType::Hair,  EquipmentType::Hat,   EquipmentType::Glass,
                                       EquipmentType::Necklace, EquipmentType::Bag};

// Makes one item card and hands its widgets to the ItemInventoryPrefab on the root. Every visible
// piece hangs under the background, so the pieces move and hide together with it. No item is known
// yet: the card is filled in later by the code that recycles it.
engine::GameObject& Cell(engine::Transform& content) {
    engine::RectTransform& root = Widgets::Rect("ItemCell", content, {{0, 0}, Look::CellSize});
    engine::Image& background = Widgets::Picture("Background", root, {{0, 0}, Look::CellSize}, Look::Cell);
    auto& cell = root.GetGameObject().AddComponent<ItemInventoryPrefab>();
    cell.background = &background;
    // A plain card, tinted while tried on; the card holds the cell's pieces, and the ribbon over
    // the picture says "Selected".
    engine::Transform& card = background.GetTransform();
    cell.normalSprite = "";
    cell.selectedSprite = "Selected";
    cell.icon = &Widgets::Picture("Icon", card, Look::CellIconBox, Look::Cell);
    // The icon takes no pointer hits, so a press on the picture is left to whatever else lies
    // there.
    cell.icon->raycastTarget = false;
    cell.selectedMark = &Widgets::SelectedMark(card, Look::CellSelectedBox, Look::Apply);
    engine::Image& check = Widgets::Picture("Checked", card, Look::CellCheckBox, Look::Check);
    check.SetPicture("");
    cell.checkedGameObject = &check.GetGameObject();
    cell.tryButton = &Widgets::Button("TryButton", card, Look::CellTryBox, Look::Try, "Try", 30);
    // Wear and Buy share one box, so showing both at once would draw them over each other.
    cell.applyButton = &Widgets::Button("ApplyButton", card, Look::CellActionBox, Look::Apply, "Wear", 30);
    cell.buyButton = &Widgets::Button("BuyButton", card, Look::CellActionBox, Look::Apply, "", 28);
    Widgets::Text("Label", cell.buyButton->GetTransform(), {{0, 0}, Look::CellActionBox.size}, "", 28, {1, 1, 1});
    cell.adsButton = &Widgets::Button("AdsButton", card, Look::CellVideoBox, Look::Video, "Video", 24);
    return root.GetGameObject();
}

// The viewport carries the clip, the scroll and the adapter, while the cells go into its Content
// child. Moving Content scrolls the cells, and the clip cuts off those outside the grid's box.
InventoryGridAdapter& Grid(EquipmentType slot, engine::Transform& page) {
    engine::RectTransform& viewport = Widgets::Rect("Grid", page, Look::GridBox);
    viewport.GetGameObject().AddComponent<engine::RectClip>();
    engine::RectTransform& content = Widgets::Rect("Content", viewport, {});
    // Content is stretched across the viewport's width and pinned to its top edge. With the pivot
    // on that edge too, added height extends downward and the first row keeps its place. The zero
    // size delta means exactly the viewport's width and no height until rows are laid out.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    auto& grid = viewport.GetGameObject().AddComponent<InventoryGridAdapter>();
    grid.parameters.equipment = slot;
    grid.parameters.scrollRect = &scroll;
    grid.parameters.itemSize = Look::CellSize;
    grid.parameters.spacing = Look::CellSpacing;
    grid.parameters.cellsPerLine = Look::CellsPerLine;
    grid.parameters.padding = 8;
    // The factory captures nothing, so the adapter can keep calling it long after this function
    // has returned.
    grid.parameters.itemPrefab = [](engine::Transform& cells) -> engine::GameObject& { return Cell(cells); };
    return grid;
}

TabSwitcher& Wardrobe(engine::Transform& page, std::vector<InventoryGridAdapter*>& grids) {
    auto& switcher = page.GetGameObject().AddComponent<TabSwitcher>();
    // Centres the row on the page. Eleven slots give first = -5 steps, so Dress sits at -5, Socks
    // (index 5) at 0 and Bag at +5. Adding a slot to SlotOrder recentres the row but also widens
    // it by one step.
    const float first = -Look::SlotTabStep * (static_cast<float>(std::size(SlotOrder)) - 1) / 2;
    for (std::size_t i = 0; i < std::size(SlotOrder); ++i) {
        const EquipmentType slot = SlotOrder[i];
        const std::string name(EnumName(slot));
        Widgets::Box box = Look::SlotTabBox;
        box.position.x = first + Look::SlotTabStep * static_cast<float>(i);
        engine::Button& button = Widgets::Button("Tab" + name, page, box, Look::Slot, name, 18);
        engine::RectTransform& slotPage = Widgets::Page("Page" + name, page);
        // Grids and tabs are pushed in the same pass, so index i means the same slot in both
        // lists.
        grids.push_back(&Grid(slot, slotPage));
        switcher.tabs.push_back({.selectBtn = &button,
                                 .background = button.GetGameObject().GetComponent<engine::Image>(),
                                 .tabGameObject = &slotPage.GetGameObject(),
                                 .equipmentType = slot,
                                 .callback = {}});
    }
    // One overlay serves every slot. It hangs on the wardrobe page and not on a slot's page, so
    // switching slots does not hide it, and its unlock button appears and disappears with it.
    engine::Image& lock = Widgets::Picture("UnlockNewTab", page, Look::LockBox, Look::Lock);
    lock.SetPicture("");
    switcher.unlockNewTab = &lock.GetGameObject();
    switcher.unlockBtn = &Widgets::Button("UnlockButton", lock.GetTransform(), Look::UnlockBox, Look::Video,
                                          "Watch a video to unlock", 34);
    lock.GetGameObject().SetActive(false);
    return switcher;
}

}  // namespace

PopupInventory::Parts PopupInventory::Build(engine::Transform& parent) {
    Parts parts;
    engine::Image& back = Widgets::Picture("PopupInventory", parent, Look::PanelBox, Look::Panel);
    back.SetPicture("");
    engine::GameObject& object = back.GetGameObject();
    object.AddComponent<engine::UiView>();
    parts.panel = &object.AddComponent<PopupInventory>();
    auto& group = object.AddComponent<TabSwitcherGroup>();
    parts.topTabs = &group;
    const char* pageNames[] = {"Wardrobe", "Poses", "Fights"};
    std::vector<engine::Transform*> pages;
    for (std::size_t i = 0; i < std::size(pageNames); ++i) {
        Widgets::Box box = Look::TopTabBox;
        // The cast comes before the subtraction because i is unsigned and 0 - 1 would wrap. The
        // three tabs land at -1, 0 and +1 steps.
        box.position.x = Look::TopTabStep * (static_cast<float>(i) - 1);
        engine::Button& button = Widgets::Button(std::string("TopTab") + pageNames[i], back.GetTransform(), box, Look::Tab,
                                                 pageNames[i], 40);
        engine::RectTransform& page = Widgets::Rect(std::string("Page") + pageNames[i], back.GetTransform(), Look::PageBox);
        pages.push_back(&page);
        group.tabs.push_back({.selectBtn = &button,
                              .background = button.GetGameObject().GetComponent<engine::Image>(),
                              .tabGameObject = &page.GetGameObject()});
    }
    // The page indices follow pageNames: 0 is the wardrobe, 1 the poses, 2 the fights. Reordering
    // the names without these lines would put boards under the wrong tabs.
    parts.slotTabs = &Wardrobe(*pages[0], parts.grids);
    group.tabSwitcherInventory = parts.slotTabs;
    parts.poses = &PoseGrid::Build(*pages[1], Look::PoseCards);
    parts.fights = &FightBoard::Build(*pages[2], Look::FightCards);
    return parts;
}

}  // namespace SelfCare
