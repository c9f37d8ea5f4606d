#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/admob/AdFormat.h"
#include "platform/admob/AdRequest.h"
#include "platform/admob/AdValue.h"
#include "platform/admob/LoadScript.h"
#include "platform/admob/NativeContent.h"
#include "platform/admob/ShowScript.h"
#include "platform/core/Deferred.h"

namespace platform {

// The simulated network's ad server: decides how each request is answered and records it. Tests
// script it per format: scripted answers first, in order, then the standing answer thinned out by the
// fill rate (deterministically: a rate of 0.5 fills every second request).
class SimulatedAdServer {
public:
    struct Request {
        AdFormat format;
        std::string adUnitId;
        AdRequest request;
    };

    // Driver.
    void ScriptLoad(AdFormat format, LoadScript script) { Of(format).scripted.push_back(std::move(script)); }
    void SetStandingLoad(AdFormat format, LoadScript script) { Of(format).standing = std::move(script); }
    void SetFillRate(AdFormat format, double rate);
    void SetPaidValue(AdFormat format, AdValue value) { Of(format).paid = std::move(value); }
    void SetShow(AdFormat format, ShowScript script) { Of(format).show = std::move(script); }
    void SetNativeContent(NativeContent content) { native_ = std::move(content); }
    const std::vector<Request>& Requests() const { return requests_; }
    int CountRequests(AdFormat format) const;
    // The last request of the format, or none.
    const Request* LastRequest(AdFormat format) const;

    // The network's side: records the request and picks its answer.
    LoadScript Serve(AdFormat format, const std::string& adUnitId, const AdRequest& request);
    AdValue PaidValue(AdFormat format) { return Of(format).paid; }
    ShowScript Show(AdFormat format) { return Of(format).show; }
    const NativeContent& Native() const { return native_; }
    std::string NextResponseId() { return "sim-response-" + std::to_string(++responses_); }
    // Runs the answer after the script's latency.
    static void Deliver(const Deferred& deferred, const LoadScript& script, std::function<void()> answer);

private:
    struct Format {
        LoadScript standing;
        std::deque<LoadScript> scripted;
        double fillRate = 1;
        long served = 0;
        AdValue paid{1000, "USD", AdValue::Precision::Estimated};
        ShowScript show;
    };
    Format& Of(AdFormat format) { return formats_[format]; }
    bool FillRateAllows(Format& format);

    std::map<AdFormat, Format> formats_;
    NativeContent native_;
    std::vector<Request> requests_;
    long responses_ = 0;
};

}  // namespace platform
