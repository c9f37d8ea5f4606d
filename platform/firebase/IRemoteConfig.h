#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/firebase/ConfigValue.h"
#include "platform/firebase/RemoteConfigInfo.h"

namespace platform {

// Remote configuration: registered defaults, fetched values that become active when activated, and
// the outcome of the last fetch. Every completion arrives on a later frame, or never.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) = 0;
    // Takes effect for the fetches that follow.
    virtual void SetConfigSettingsAsync(const ConfigSettings& settings, std::function<void()> done = {}) = 0;
    // A fetch whose last success is younger than cacheExpiration is throttled.
    virtual void FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void(FetchTaskEnd)> done) = 0;
    // The same with the settings' minimum fetch interval.
    virtual void FetchAsync(std::function<void(FetchTaskEnd)> done) = 0;
    // Answers true when fetched values became active.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    // The active value, else the default, else the static value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace platform
