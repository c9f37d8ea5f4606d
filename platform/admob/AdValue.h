/*
 * Holds revenue as a whole number of millionths, which keeps sums exact: 1000 micros of USD are
 * 0.001 dollars.
 */
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The revenue of one impression, in micro-units of the currency.
struct AdValue {
    enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    Precision precision = Precision::Estimated;

    // A number cast to the enum that matches no named value also reads as Unknown.
    static const char* NameOf(Precision precision) {
        switch (precision) {
            case Precision::Estimated: return "Estimated";
            case Precision::PublisherProvided: return "PublisherProvided";
            case Precision::Precise: return "Precise";
            default: return "Unknown";
        }
    }
};

}  // namespace platform
