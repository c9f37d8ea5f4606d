/*
 * Feeds a recycling list of series cards from the free or VIP list held by AssetsManager. Starting
 * the list queues a fetch that waits for the end of the frame, builds one model per row and
 * appends them to _data; rows are later bound from there. The edit methods work on _data too,
 * which exists only once Start has run, so earlier edits are dropped.
 */
#include "battle/progression/SeriesPKListAdapter.h"

#include "battle/progression/SeriesPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/content/AssetsManager.h"

void SeriesItemViewsHolder::CollectViews() { seriesPrefab = Root() ? Root()->GetGameObject().GetComponent<SeriesPrefab>() : nullptr; }

void SeriesItemViewsHolder::UpdateViews(const SeriesItemModel* model) const {
    if (model && seriesPrefab) seriesPrefab->Setup(model->seriesData);
}

const std::vector<SeriesData>& SeriesPKListAdapter::Source() const {
    static const std::vector<SeriesData> none;
    // The fallback is static so that it can be returned by reference.
    if (!AssetsManager::HasInstance()) return none;
    AssetsManager& assets = AssetsManager::Instance();
    return parameters.seriesType == SeriesType::Vip ? assets.seriesDataVip : assets.seriesDataFree;
}

void SeriesPKListAdapter::Start() {
    // Made before the base Start, so any list callback running inside it finds _data in place.
    _data = std::make_unique<engine::DataList<SeriesItemModel>>(*this);
    engine::ListAdapter<MyParams, SeriesItemViewsHolder>::Start();
    StartRoutine(FetchAtEndOfFrame(static_cast<int>(Source().size())));
}

void SeriesPKListAdapter::RetrieveDataAndUpdate(int count) { StartRoutine(FetchAtEndOfFrame(count)); }

engine::Routine SeriesPKListAdapter::FetchAtEndOfFrame(int count) {
    co_await engine::EndOfFrame{};
    std::vector<SeriesItemModel> models;
    for (int i = 0; i < count; ++i) models.push_back(CreateNewModel(i));
    OnDataRetrieved(std::move(models));
}

SeriesItemModel SeriesPKListAdapter::CreateNewModel(int index) const {
    const std::vector<SeriesData>& source = Source();
    // The count was taken before the wait, so the source may be shorter by now; an index past its
    // end gives a default model.
    if (index < 0 || index >= static_cast<int>(source.size())) return {};
    return {source[static_cast<std::size_t>(index)]};
}

void SeriesPKListAdapter::OnDataRetrieved(std::vector<SeriesItemModel> newItems) {
    if (_data) _data->InsertItemsAtEnd(std::move(newItems));
}

void SeriesPKListAdapter::AddItemsAt(int index, std::vector<SeriesItemModel> items) {
    if (_data) _data->InsertItems(index, std::move(items));
}

void SeriesPKListAdapter::RemoveItemsFrom(int index, int count) {
    if (_data) _data->RemoveItems(index, count);
}

void SeriesPKListAdapter::SetItems(std::vector<SeriesItemModel> items) {
    if (_data) _data->ResetItems(std::move(items));
}

std::unique_ptr<SeriesItemViewsHolder> SeriesPKListAdapter::CreateViewsHolder(int itemIndex) {
    auto holder = MakeFromTemplate<SeriesItemViewsHolder>(itemIndex);
    if (!holder) return holder;
    if (holder->seriesPrefab) {
        // The card's buttons refresh or hide the picker through this reference.
        holder->seriesPrefab->picker = picker;
        const SeriesItemModel model = CreateNewModel(itemIndex);
        holder->seriesPrefab->Setup(model.seriesData);
    }
    return holder;
}

void SeriesPKListAdapter::UpdateViewsHolder(SeriesItemViewsHolder& holder) {
    holder.UpdateViews(_data ? _data->Get(holder.ItemIndex()) : nullptr);
}
