#pragma once

#include <ranges>
#include <utility>

// Small helpers over sequences.
class Extensions {
public:
    // Runs the action on each element in order; an exception from it ends the walk and passes on.
    template <std::ranges::input_range Sequence, typename Action>
    static void ForEach(Sequence&& ie, Action&& action) {
        for (auto&& element : ie) action(element);
    }
};
