#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/recycling/DataList.h"
#include "engine/ui/recycling/GridAdapter.h"
#include "engine/ui/recycling/RecyclingParams.h"
#include "engine/ui/recycling/ViewsHolder.h"
#include "foundation/content/DollSkin.h"

namespace SelfCare {

class ItemInventoryPrefab;

// A wardrobe grid's parameters: the slot it lists.
struct InventoryParams : engine::GridParams {
    EquipmentType equipment = EquipmentType::Top;
};

struct ItemModel {
    DollSkin dollSkin;
};

// One recycled cell of a wardrobe grid: its item card.
class ItemViewsHolder : public engine::ViewsHolder {
public:
    ItemInventoryPrefab* itemPrefab = nullptr;

    void CollectViews() override;
    void UpdateViews(const ItemModel* model) const;
};

// The recycling grid of one slot's items (those not hidden from everyone): only the cells in view exist.
class InventoryGridAdapter : public engine::GridAdapter<InventoryParams, ItemViewsHolder> {
public:
    void Start() override;

    void OnReset();
    ItemModel CreateNewModel(int index) const;
    void OnDataRetrieved(std::vector<ItemModel> items);
    void RetrieveDataAndUpdate(int count);
    void AddItemsAt(int index, std::vector<ItemModel> items);
    void RemoveItemsFrom(int index, int count);
    void SetItems(std::vector<ItemModel> items);

    engine::DataList<ItemModel>* Data() { return _data.get(); }
    bool Initialized() const { return _initialized; }

protected:
    void UpdateCellViewsHolder(ItemViewsHolder& holder) override;

private:
    std::vector<DollSkin> ShownItems() const;
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);

    std::unique_ptr<engine::DataList<ItemModel>> _data;
    bool _initialized = false;
};

}  // namespace SelfCare
