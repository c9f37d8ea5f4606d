#pragma once

#include <string>

// One revenue report of an adapter.
struct AdPaidData {
    double DefaultValue = 0;
    double Value = 0;
    double MicroValue = 0;
    std::string CurrencyCode;
    std::string Precision;
    std::string AdUnit;
    std::string Mediation;
};
