#pragma once

#include <memory>

#include "engine/ui/recycling/RecyclingView.h"

namespace engine {

// A recycling grid over the game's parameters and cell holder: cells are made from the template, and
// the game's adapter binds each to its item in UpdateCellViewsHolder.
template <typename TParams, typename TCellHolder>
class GridAdapter : public RecyclingView {
public:
    TParams parameters;

protected:
    virtual void UpdateCellViewsHolder(TCellHolder& holder) = 0;

    RecyclingParams& BaseParams() final { return parameters; }

private:
    std::unique_ptr<ViewsHolder> MakeHolder(int itemIndex) final { return MakeFromTemplate<TCellHolder>(itemIndex); }
    void BindHolder(ViewsHolder& holder) final { UpdateCellViewsHolder(static_cast<TCellHolder&>(holder)); }
};

}  // namespace engine
