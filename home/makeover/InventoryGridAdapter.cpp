/*
 * Feeds the wardrobe grid with the items of one equipment kind. Start creates the data list and
 * launches a routine that builds the models at the end of the frame and appends them; the grid
 * then asks for cells, and each holder passes its model's skin to the item prefab. Indexes count
 * the shown items only, so hidden ones leave no gaps. Edits to the list go through _data and do
 * nothing before Start has created it.
 */
#include "home/makeover/InventoryGridAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/content/AssetsManager.h"
#include "home/makeover/ItemInventoryPrefab.h"

namespace SelfCare {

void ItemViewsHolder::CollectViews() {
    // The prefab is looked up once per holder; a root that is missing or lacks the component
    // leaves itemPrefab null, and UpdateViews then does nothing.
    itemPrefab = Root() ? Root()->GetGameObject().GetComponent<ItemInventoryPrefab>() : nullptr;
}

void ItemViewsHolder::UpdateViews(const ItemModel* model) const {
    if (model && itemPrefab) itemPrefab->Setup(model->dollSkin);
}

std::vector<DollSkin> InventoryGridAdapter::ShownItems() const {
    std::vector<DollSkin> shown;
    if (!AssetsManager::HasInstance()) return shown;
    for (const DollSkin& item : AssetsManager::Instance().Skins(parameters.equipment)) {
        // Dropping hidden items here keeps count and index in step: of A, hidden B and C, two are
        // shown and index 1 is C.
        if (!item.isHiddenAll) shown.push_back(item);
    }
    return shown;
}

void InventoryGridAdapter::Start() {
    // Created before the base Start, so the list already exists if that call asks for cells.
    _data = std::make_unique<engine::DataList<ItemModel>>(*this);
    engine::GridAdapter<InventoryParams, ItemViewsHolder>::Start();
    // The routine waits for the end of the frame before it adds anything, so _initialized is set
    // by the time the models arrive.
    StartRoutine(FetchMoreItemsFromDataSourceAndUpdate(static_cast<int>(ShownItems().size())));
    _initialized = true;
}

void InventoryGridAdapter::RetrieveDataAndUpdate(int count) { StartRoutine(FetchMoreItemsFromDataSourceAndUpdate(count)); }

engine::Routine InventoryGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::EndOfFrame{};
    std::vector<ItemModel> models;
    // A negative count would turn into a huge size in the cast; clamped to 0 it reserves nothing,
    // and the loop does not run either.
    models.reserve(static_cast<std::size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) models.push_back(CreateNewModel(i));
    OnDataRetrieved(std::move(models));
}

ItemModel InventoryGridAdapter::CreateNewModel(int index) const {
    const std::vector<DollSkin> items = ShownItems();
    // The list is read afresh for each model, so it may have become shorter than the count taken
    // earlier; an index past its end gives an empty model.
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    return {items[static_cast<std::size_t>(index)]};
}

void InventoryGridAdapter::OnDataRetrieved(std::vector<ItemModel> items) {
    // Adds after whatever the list already holds; SetItems is the call that replaces the content.
    if (_data) _data->InsertItemsAtEnd(std::move(items));
}

void InventoryGridAdapter::AddItemsAt(int index, std::vector<ItemModel> items) {
    if (_data) _data->InsertItems(index, std::move(items));
}

void InventoryGridAdapter::RemoveItemsFrom(int index, int count) {
    if (_data) _data->RemoveItems(index, count);
}

void InventoryGridAdapter::SetItems(std::vector<ItemModel> items) {
    if (_data) _data->ResetItems(std::move(items));
}

void InventoryGridAdapter::OnReset() {
    // A reset that comes before Start is ignored, since the grid is not set up to refresh yet.
    if (_initialized) Refresh();
}

void InventoryGridAdapter::UpdateCellViewsHolder(ItemViewsHolder& holder) {
    // Without a data list the holder gets null, and UpdateViews leaves the cell as it is.
    holder.UpdateViews(_data ? _data->Get(holder.ItemIndex()) : nullptr);
}

}  // namespace SelfCare
