/*
 * Gathers one revenue report for IAdjust::TrackAdRevenue. The source is fixed at construction,
 * while the other values stay zero or empty until their setters run. The string getters return
 * references into the object, so they must not outlive it.
 */
#pragma once

#include <string>

namespace platform {

// One ad-revenue report for a revenue source ("admob_sdk", "applovin_max_sdk", ...).
class AdjustAdRevenue {
public:
    explicit AdjustAdRevenue(std::string source) : source_(std::move(source)) {}

    // Replaces amount and currency together, so a later call never leaves a new amount beside an
    // old currency.
    void SetRevenue(double amount, std::string currency) {
        revenue_ = amount;
        currency_ = std::move(currency);
    }
    void SetAdRevenueNetwork(std::string network) { network_ = std::move(network); }
    void SetAdRevenueUnit(std::string unit) { unit_ = std::move(unit); }
    void SetAdRevenuePlacement(std::string placement) { placement_ = std::move(placement); }

    const std::string& Source() const { return source_; }
    double Revenue() const { return revenue_; }
    const std::string& Currency() const { return currency_; }
    const std::string& AdRevenueNetwork() const { return network_; }
    const std::string& AdRevenueUnit() const { return unit_; }
    const std::string& AdRevenuePlacement() const { return placement_; }

private:
    std::string source_;
    double revenue_ = 0;
    std::string currency_;
    std::string network_;
    std::string unit_;
    std::string placement_;
};

}  // namespace platform
