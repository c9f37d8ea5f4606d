#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/content/EquipmentType.h"

// A map from wardrobe slot to a value that keeps its entries in the order their slots were
// first added: that order is written to the store and read back as it was.
template <class T>
class SlotMap {
public:
    using Entry = std::pair<EquipmentType, T>;

    SlotMap() = default;
    SlotMap(std::initializer_list<Entry> entries) {
        for (const auto& [slot, value] : entries) Set(slot, value);
    }

    // Replaces the value of a listed slot in place; a new slot goes to the end.
    void Set(EquipmentType slot, T value) {
        if (T* found = Find(slot)) {
            *found = std::move(value);
            return;
        }
        entries_.emplace_back(slot, std::move(value));
    }

    T* Find(EquipmentType slot) {
        auto it = std::ranges::find(entries_, slot, &Entry::first);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const T* Find(EquipmentType slot) const {
        auto it = std::ranges::find(entries_, slot, &Entry::first);
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Contains(EquipmentType slot) const { return Find(slot) != nullptr; }

    bool Remove(EquipmentType slot) {
        return std::erase_if(entries_, [slot](const Entry& e) { return e.first == slot; }) > 0;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const SlotMap&) const = default;

private:
    std::vector<Entry> entries_;
};
