#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// One attribution event: its event token and partner parameters in the order added.
class AdjustEvent {
public:
    explicit AdjustEvent(std::string token) : token_(std::move(token)) {}

    void AddPartnerParameter(std::string key, std::string value) {
        partnerParameters_.emplace_back(std::move(key), std::move(value));
    }
    const std::string& Token() const { return token_; }
    const std::vector<std::pair<std::string, std::string>>& PartnerParameters() const { return partnerParameters_; }

private:
    std::string token_;
    std::vector<std::pair<std::string, std::string>> partnerParameters_;
};

}  // namespace platform
