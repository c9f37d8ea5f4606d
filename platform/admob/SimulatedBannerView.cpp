/*
 * Plays a banner's life against the simulated ad server. LoadAd fetches a script from the server,
 * and its delivery either raises the failure event or goes through Loaded, which resets the per-ad
 * state. Loaded and Show both queue RecordImpression for a later frame, and it checks the state
 * again when it runs. Destroy is final: queued steps and later calls find destroyed_ set and do
 * nothing.
 */
#include "platform/admob/SimulatedBannerView.h"

namespace platform {

SimulatedBannerView::SimulatedBannerView(std::shared_ptr<SimulatedAdServer> server, std::string adUnitId, AdSize size,
                                         AdPosition position, float density)
    : server_(std::move(server)), adUnitId_(std::move(adUnitId)), size_(size), position_(position), density_(density) {}

template <typename F>
void SimulatedBannerView::Later(F step) {
    deferred_.AfterFrames(1, [weak = weak_from_this(), step] {
        // The lock keeps the view alive while the step runs; a view released or destroyed in the
        // meantime drops it.
        if (const auto self = weak.lock(); self && !self->destroyed_) step(*self);
    });
}

void SimulatedBannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) return;
    const LoadScript script = server_->Serve(AdFormat::Banner, adUnitId_, request);
    const bool collapsible = request.Extra("collapsible").has_value();
    SimulatedAdServer::Deliver(deferred_, script, [weak = weak_from_this(), script, collapsible] {
        const auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (script.fills) {
            self->Loaded(script, collapsible);
        } else {
            // A failed load leaves loaded_ and response_ alone, so an ad loaded earlier stays on
            // screen.
            self->OnLoadFailed.Invoke(script.error);
        }
    });
}

void SimulatedBannerView::Loaded(const LoadScript& script, bool collapsible) {
    loaded_ = true;
    impressed_ = false;
    collapsible_ = collapsible;
    response_ = ResponseInfo{server_->NextResponseId(), script.adSourceName};
    OnLoaded.Invoke();
    // Read after OnLoaded, so a listener that hides the banner there holds the impression back
    // until Show.
    if (visible_) Later([](SimulatedBannerView& view) { view.RecordImpression(); });
}

void SimulatedBannerView::Show() {
    if (destroyed_) return;
    visible_ = true;
    if (loaded_ && !impressed_) Later([](SimulatedBannerView& view) { view.RecordImpression(); });
}

void SimulatedBannerView::RecordImpression() {
    // Loaded and Show may both have queued this for one ad; the first run on screen counts and the
    // rest stop here.
    if (impressed_ || !IsOnScreen()) return;
    impressed_ = true;
    OnImpression.Invoke();
    OnPaid.Invoke(server_->PaidValue(AdFormat::Banner));
}

void SimulatedBannerView::Destroy() {
    destroyed_ = true;
    visible_ = false;
}

std::optional<ResponseInfo> SimulatedBannerView::GetResponseInfo() const {
    if (destroyed_) return std::nullopt;
    return response_;
}

void SimulatedBannerView::UserClicks() {
    if (!IsOnScreen()) return;
    const auto keep = shared_from_this();
    OnClicked.Invoke();
}

}  // namespace platform
