#pragma once

#include <optional>
#include <vector>

#include "battle/flow/PickerInfo.h"

// The computer opponent's choice among a topic's options, by the PK day: up to day 3 the
// inappropriate option, days 6 to 10 the first casual or inappropriate one, other days any of
// the first three.
class OpponentPick {
public:
    static std::optional<PickerInfo> Choose(int pkDay, const std::vector<PickerInfo>& options);

private:
    static std::optional<PickerInfo> FirstOf(const std::vector<PickerInfo>& options, bool casualToo);
    static std::optional<PickerInfo> Any(const std::vector<PickerInfo>& options);
};
