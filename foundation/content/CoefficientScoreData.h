#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/content/CoefficientScore.h"

// The judge score table; the first entry holding a raw score applies.
struct CoefficientScoreData {
    std::vector<CoefficientScore> coefficientScores{};

    bool operator==(const CoefficientScoreData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CoefficientScoreData, coefficientScores)
