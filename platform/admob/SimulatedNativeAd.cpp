/*
 * Counts the views registered for each part of a native ad and lets the driver play a tap, which
 * raises the clicked, opening and closed handlers in that order, once something is registered.
 */
#include "platform/admob/SimulatedNativeAd.h"

namespace platform {

SimulatedNativeAd::SimulatedNativeAd(NativeContent content, ResponseInfo response, NativeAdHandlers handlers)
    : content_(std::move(content)), response_(std::move(response)), handlers_(std::move(handlers)) {}

bool SimulatedNativeAd::Register(Part part, engine::GameObject& /*view*/) {
    ++registered_[part];
    return true;
}

bool SimulatedNativeAd::RegisterImages(const std::vector<engine::GameObject*>& views) {
    if (views.empty()) return false;
    // Adds up over calls: two images and then three give 5, still one registered part.
    registered_[Part::Image] += static_cast<int>(views.size());
    return true;
}

void SimulatedNativeAd::UserTaps() {
    if (registered_.empty()) return;
    // Copies: a handler may let go of this ad.
    const NativeAdHandlers handlers = handlers_;
    if (handlers.clicked) handlers.clicked();
    if (handlers.opening) handlers.opening();
    if (handlers.closed) handlers.closed();
}

}  // namespace platform
