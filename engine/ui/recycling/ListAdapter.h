#pragma once

#include <memory>

#include "engine/ui/recycling/RecyclingView.h"

namespace engine {

// A recycling list over the game's parameters and cell holder. The game's adapter binds a cell to its
// item in UpdateViewsHolder and may make its cells itself in CreateViewsHolder.
template <typename TParams, typename THolder>
class ListAdapter : public RecyclingView {
public:
    TParams parameters;

protected:
    virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) { return MakeFromTemplate<THolder>(itemIndex); }
    virtual void UpdateViewsHolder(THolder& holder) = 0;

    RecyclingParams& BaseParams() final { return parameters; }

private:
    std::unique_ptr<ViewsHolder> MakeHolder(int itemIndex) final { return CreateViewsHolder(itemIndex); }
    void BindHolder(ViewsHolder& holder) final { UpdateViewsHolder(static_cast<THolder&>(holder)); }
};

}  // namespace engine
