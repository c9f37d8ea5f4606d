/*
 * Tests a scrolling grid that makes cells for the items in view and reuses them as the view moves.
 * Edits to the data list reach the grid, which binds holders through UpdateCellViewsHolder, and
 * scrolling changes which items need a holder. The fixture counts the cells made and the grid
 * counts its binds, so the tests can tell reuse from creation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/recycling/DataList.h"
#include "engine/ui/recycling/GridAdapter.h"
#include "tests/engine/ui/UiTestKit.h"

namespace engine::uitest {
namespace {

struct NameCell : ViewsHolder {
    Label* label = nullptr;
    // Keeps the label that the item prefab puts on the cell's root, so binding needs no component
    // lookup.
    void CollectViews() override { label = Root()->GetGameObject().GetComponent<Label>(); }
};

// A grid of names as a game adapter would write it.
class NameGrid : public GridAdapter<GridParams, NameCell> {
public:
    // Empty until Start, because the list is built from a reference to this grid.
    std::optional<DataList<std::string>> Data;
    int binds = 0;

    void Start() override {
        // Comes before the base start so that a list is already there for any binding from then
        // on.
        Data.emplace(*this);
        GridAdapter::Start();
    }

protected:
    void UpdateCellViewsHolder(NameCell& holder) override {
        ++binds;
        const std::string* name = Data->Get(holder.ItemIndex());
        // A reused cell still holds its former item's text, so a missing name has to blank it.
        holder.label->SetText(name ? *name : "");
    }
};

std::vector<std::string> Names(int count, const std::string& prefix) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Three 100x100 cells a line in a 300x250 viewport: three lines (nine items) are in view.
class RecyclingGridTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas& canvas = MakeCanvas("Canvas");
        RectTransform& viewport = MakeRect("Viewport", canvas.GetTransform(), {}, {300, 250});
        viewport.GetGameObject().AddComponent<RectClip>();
        auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
        RectTransform& content = MakeRect("Content", viewport);
        // Stretched over the viewport's width and hung from its top edge, with no height to begin
        // with.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        content.SetAnchoredPosition({0, 0});
        scroll.content = &content;

        grid = &viewport.GetGameObject().AddComponent<NameGrid>();
        grid->parameters.scrollRect = &scroll;
        grid->parameters.itemSize = {100, 100};
        grid->parameters.itemPrefab = [this](Transform& parent) -> GameObject& {
            ++cellsMade;
            GameObject& cell = engine.CreateObject<RectTransform>("Cell", &parent);
            cell.AddComponent<Label>();
            return cell;
        };
        // The tests use grid->Data straight away, so Start must have run by the end of this step,
        // and the parameters must be set before it.
        engine.Step();
    }

    // Collects the visible texts and also checks that each holder is active and shows the list
    // entry at its own index, so a stale cell fails even in a test that compares just the count.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (ViewsHolder* holder : grid->VisibleHolders()) {
            const auto& cell = static_cast<NameCell&>(*holder);
            EXPECT_TRUE(cell.Root()->GetGameObject().ActiveSelf());
            EXPECT_EQ(cell.label->Text(), grid->Data->List()[static_cast<std::size_t>(cell.ItemIndex())]);
            texts.push_back(cell.label->Text());
        }
        return texts;
    }

    NameGrid* grid = nullptr;
    int cellsMade = 0;
};

TEST_F(RecyclingGridTest, OnlyTheItemsInViewGetCellsAndADataChangeRebindsThem) {
    grid->Data->InsertItemsAtEnd(Names(20, "a"));
    EXPECT_EQ(Shown(), Names(9, "a"));
    EXPECT_EQ(cellsMade, 9);

    grid->Data->ResetItems(Names(20, "b"));
    EXPECT_EQ(Shown(), Names(9, "b"));
    EXPECT_EQ(cellsMade, 9);

    // Removing 16 items from index 4 leaves b0 to b3, fewer than fill the view.
    grid->Data->RemoveItems(4, 16);
    EXPECT_EQ(Shown(), Names(4, "b"));
}

TEST_F(RecyclingGridTest, ScrollingReusesCellsForTheItemsComingIntoView) {
    grid->Data->InsertItemsAtEnd(Names(30, "a"));
    ScrollRect& scroll = *grid->parameters.scrollRect;
    scroll.ScrollBy({0, 50});  // half a line: four lines show in part
    EXPECT_EQ(Shown().size(), 12u);
    EXPECT_EQ(cellsMade, 12);
    scroll.ScrollBy({0, 250});  // three lines down in all

    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown.front(), "a9");
    EXPECT_EQ(shown.back(), "a17");
    EXPECT_EQ(cellsMade, 12);  // the cells that left the view serve the items coming in

    const int before = grid->binds;
    grid->Refresh();
    EXPECT_EQ(grid->binds, before + 9);
}

TEST_F(RecyclingGridTest, ABadIndexIsLoggedAndClamped) {
    grid->Data->InsertItemsAtEnd(Names(3, "a"));
    // Index 99 is clamped to the end, giving a0, a1, a2, z; then -5 is clamped to 0 and a0 goes.
    // Each call logs one error.
    grid->Data->InsertItems(99, {"z"});
    grid->Data->RemoveItems(-5, 1);
    EXPECT_EQ(grid->Data->List(), (std::vector<std::string>{"a1", "a2", "z"}));
    EXPECT_EQ(Log::Count(LogLevel::Error, "Data list"), 2);
}

}  // namespace
}  // namespace engine::uitest
