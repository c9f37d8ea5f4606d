#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "engine/ui/recycling/RecyclingView.h"

namespace engine {

// The items of a recycling list or grid. Every change tells the bound view, which lays out again and
// rebinds its visible cells; indices out of range are clamped and logged.
template <typename T>
class DataList {
public:
    explicit DataList(RecyclingView& view) : view_(&view) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<T>& List() const { return items_; }
    // The item at the index, or none.
    const T* Get(int index) const { return InRange(index) ? &items_[static_cast<std::size_t>(index)] : nullptr; }
    T* Get(int index) { return InRange(index) ? &items_[static_cast<std::size_t>(index)] : nullptr; }

    void InsertItemsAtEnd(std::vector<T> items) { InsertItems(Count(), std::move(items)); }
    void InsertItems(int index, std::vector<T> items) {
        const int at = Clamped(index, Count(), "insert");
        items_.insert(items_.begin() + at, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        Notify();
    }
    void RemoveItems(int index, int count) {
        const int from = Clamped(index, Count(), "remove");
        const int n = std::clamp(count, 0, Count() - from);
        items_.erase(items_.begin() + from, items_.begin() + from + n);
        Notify();
    }
    void ResetItems(std::vector<T> items) {
        items_ = std::move(items);
        Notify();
    }
    void Clear() { ResetItems({}); }

private:
    bool InRange(int index) const { return index >= 0 && index < Count(); }
    static int Clamped(int index, int limit, const char* operation) {
        if (index >= 0 && index <= limit) return index;
        Log::Error(std::string("Data list ") + operation + " at index " + std::to_string(index) + " of " +
                   std::to_string(limit) + " items");
        return std::clamp(index, 0, limit);
    }
    void Notify() {
        if (RecyclingView* view = view_.Get()) view->ResetItems(Count());
    }

    WeakRef<RecyclingView> view_;
    std::vector<T> items_;
};

}  // namespace engine
