#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/recycling/DataList.h"
#include "engine/ui/recycling/ListAdapter.h"
#include "engine/ui/recycling/RecyclingParams.h"
#include "engine/ui/recycling/ViewsHolder.h"
#include "foundation/content/SeriesData.h"
#include "foundation/content/SeriesType.h"

class PopupSeriesPK;
class SeriesPrefab;

// The series list's parameters: which of the catalogue's two lists it shows.
struct MyParams : engine::ListParams {
    SeriesType seriesType = SeriesType::Free;
};

struct SeriesItemModel {
    SeriesData seriesData;
};

// One recycled row: its card.
class SeriesItemViewsHolder : public engine::ViewsHolder {
public:
    SeriesPrefab* seriesPrefab = nullptr;

    void CollectViews() override;
    void UpdateViews(const SeriesItemModel* model) const;
};

// The recycling list of series cards; it builds its models one frame after it starts.
class SeriesPKListAdapter : public engine::ListAdapter<MyParams, SeriesItemViewsHolder> {
public:
    // The picker the cards refresh; set by the scene.
    engine::WeakRef<PopupSeriesPK> picker;

    void Start() override;

    void RetrieveDataAndUpdate(int count);
    SeriesItemModel CreateNewModel(int index) const;
    void OnDataRetrieved(std::vector<SeriesItemModel> newItems);
    void AddItemsAt(int index, std::vector<SeriesItemModel> items);
    void RemoveItemsFrom(int index, int count);
    void SetItems(std::vector<SeriesItemModel> items);

    engine::DataList<SeriesItemModel>* Data() { return _data.get(); }

protected:
    std::unique_ptr<SeriesItemViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(SeriesItemViewsHolder& holder) override;

private:
    const std::vector<SeriesData>& Source() const;
    engine::Routine FetchAtEndOfFrame(int count);

    std::unique_ptr<engine::DataList<SeriesItemModel>> _data;
};
