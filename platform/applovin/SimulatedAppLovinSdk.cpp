/*
 * Plays a mediation network from scripts: an accepted load or show draws its script at once and
 * acts on it later. Full-screen ads go from LoadAd to AnswerLoad, which marks them ready, then
 * through ShowAd, Display and EndShow, while a created banner loops through StartBannerLoad and
 * AnswerBannerLoad. Answers pass through deferred_ and come out on the event set of the ad's kind,
 * not inside the request. Serial numbers tie a pending answer to its show or banner load, as a
 * newer one may have begun by the time it runs.
 */
#include "platform/applovin/SimulatedAppLovinSdk.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "platform/core/FullScreenSlot.h"

namespace platform {

namespace {

bool IsFullScreen(AppLovinAdKind kind) { return kind != AppLovinAdKind::Banner; }

}  // namespace

void SimulatedAppLovinSdk::Initialize() {
    ++initializeCalls_;
    // The configuration is read when the answer is due, so one set in the meantime is the one
    // delivered. Each call schedules its own answer, so two calls raise the event twice.
    deferred_.AfterRealSeconds(initSeconds_, [this] {
        // Set before the event, so that handlers already see the SDK as initialized.
        initialized_ = true;
        onInitialized_.Invoke(configuration_);
    });
}

// ---------------------------------------------------------------- full-screen ads

void SimulatedAppLovinSdk::LoadAd(AppLovinAdKind kind, const std::string& adUnitId) {
    if (!IsFullScreen(kind)) {
        engine::Log::Error("[AppLovin] Banners load by themselves once created; load of " + adUnitId + " ignored");
        return;
    }
    // Counts what the game asked for, including requests that the check below drops because a load
    // is already running.
    ++loads_[Index(kind)];
    Ad& ad = ads_[{kind, adUnitId}];
    // One load at a time per ad unit, as the network keeps it.
    if (ad.loading) return;
    ad.loading = true;
    // Drawn only for a load that really starts, so a duplicate request uses up no script. The
    // choice is fixed here; scripts added during the latency apply to later loads.
    const AppLovinLoadScript script = NextLoad(kind);
    Verbose("Loading ad unit " + adUnitId);
    deferred_.AfterRealSeconds(script.latencySeconds,
                               [this, kind, adUnitId, script] { AnswerLoad(kind, adUnitId, script); });
}

void SimulatedAppLovinSdk::AnswerLoad(AppLovinAdKind kind, const std::string& adUnitId,
                                      const AppLovinLoadScript& script) {
    Ad& ad = ads_[{kind, adUnitId}];
    // Cleared before the events, so that a handler can ask for the next load at once; otherwise
    // its LoadAd would count as a duplicate and get no answer.
    ad.loading = false;
    // An unfilled load leaves ready and info alone, so an ad loaded earlier can still be shown.
    if (!script.fills) {
        Events(kind).LoadFailed.Invoke(adUnitId, AppLovinError{script.errorCode, script.errorMessage});
        return;
    }
    ad.ready = true;
    ad.info = AppLovinAdInfo{adUnitId, script.networkName, "", script.revenue, script.revenuePrecision};
    const AppLovinAdInfo info = ad.info;
    Events(kind).Loaded.Invoke(adUnitId, info);
}

bool SimulatedAppLovinSdk::IsAdReady(AppLovinAdKind kind, const std::string& adUnitId) const {
    // Uses find because operator[] would add an entry; an ad unit never loaded simply reads as not
    // ready.
    const auto it = ads_.find({kind, adUnitId});
    return it != ads_.end() && it->second.ready;
}

void SimulatedAppLovinSdk::ShowAd(AppLovinAdKind kind, const std::string& adUnitId, const std::string& placement) {
    // The count and the placement record each request, also those refused below.
    ++shows_[Index(kind)];
    lastPlacement_[Index(kind)] = placement;
    Ad& ad = ads_[{kind, adUnitId}];
    AppLovinAdInfo info = ad.info;
    info.placement = placement;
    // The device shows one full-screen ad at a time, whichever network's.
    if (shown_ || FullScreenSlot::Current().Taken()) {
        FailDisplay(kind, adUnitId, {AppLovinErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing"}, info);
        return;
    }
    if (!ad.ready) {
        FailDisplay(kind, adUnitId, {AppLovinErrorCode::FullscreenAdNotReady, "Ad is not ready"}, info);
        return;
    }
    // A show uses up the ad even if the script then fails the display, so another load is needed
    // before the next try.
    ad.ready = false;
    const AppLovinShowScript script = NextShow(kind);
    if (!script.displays) {
        FailDisplay(kind, adUnitId, {script.errorCode, script.errorMessage}, info);
        return;
    }
    // Marks the callbacks of this show. If show 1 is closed by the driver after 2 s and show 2
    // starts, the 5 s timer of show 1 finds serial 2 and does nothing.
    const int serial = ++showSerial_;
    shown_ = Shown{kind, adUnitId, info, script, serial, FullScreenSlot::Current().Take()};
    deferred_.AfterFrames(1, [this, serial] { Display(serial); });
    if (script.showSeconds) deferred_.AfterRealSeconds(*script.showSeconds, [this, serial] { EndShow(serial); });
}

// Reports the refusal a frame later, with copies of its arguments, since the caller's strings may
// be gone by then.
void SimulatedAppLovinSdk::FailDisplay(AppLovinAdKind kind, const std::string& adUnitId, AppLovinError error,
                                       AppLovinAdInfo info) {
    deferred_.AfterFrames(1, [this, kind, adUnitId, error, info] {
        Events(kind).DisplayFailed.Invoke(adUnitId, error, info);
    });
}

void SimulatedAppLovinSdk::Display(int serial) {
    if (!shown_ || shown_->serial != serial) return;
    const Shown shown = *shown_;
    AppLovinAdEvents& events = Events(shown.kind);
    events.Displayed.Invoke(shown.adUnitId, shown.info);
    // The impression pays once per show, after Displayed; a script with revenue 0 raises no
    // revenue event.
    if (shown.info.revenue > 0) events.RevenuePaid.Invoke(shown.adUnitId, shown.info);
    if (shown.script.clicked) events.Clicked.Invoke(shown.adUnitId, shown.info);
}

void SimulatedAppLovinSdk::EndShow(int serial) {
    // Both the timer and CloseShownAd lead here. The first to arrive ends the show, and the other
    // finds no show or a different serial.
    if (!shown_ || shown_->serial != serial) return;
    const Shown shown = *shown_;
    // Off screen before the callbacks, so that a reload or a new show from them is served.
    shown_.reset();
    AppLovinAdEvents& events = Events(shown.kind);
    // The reward comes before Hidden, so a Hidden handler can already tell whether it was granted.
    if (shown.kind == AppLovinAdKind::Rewarded && shown.script.earnsReward) {
        events.RewardReceived.Invoke(shown.adUnitId, shown.info);
    }
    events.Hidden.Invoke(shown.adUnitId, shown.info);
}

void SimulatedAppLovinSdk::CloseShownAd() {
    if (!shown_) return;
    const int serial = shown_->serial;
    deferred_.AfterFrames(1, [this, serial] { EndShow(serial); });
}

void SimulatedAppLovinSdk::ClickShownAd() {
    if (!shown_) return;
    const int serial = shown_->serial;
    deferred_.AfterFrames(1, [this, serial] {
        // Checked again because the ad may have ended, or another may have replaced it, in the
        // frame between.
        if (!shown_ || shown_->serial != serial) return;
        const Shown shown = *shown_;
        Events(shown.kind).Clicked.Invoke(shown.adUnitId, shown.info);
    });
}

AppLovinLoadScript SimulatedAppLovinSdk::NextLoad(AppLovinAdKind kind) {
    auto& queue = loadScripts_[Index(kind)];
    if (queue.empty()) return standingLoad_[Index(kind)];
    // Copied before pop_front, which destroys the element that front refers to. With one unfilled
    // script queued and the default standing one, the first load fails and the second fills.
    const AppLovinLoadScript script = queue.front();
    queue.pop_front();
    return script;
}

AppLovinShowScript SimulatedAppLovinSdk::NextShow(AppLovinAdKind kind) {
    auto& queue = showScripts_[Index(kind)];
    AppLovinShowScript script = standingShow_[Index(kind)];
    if (!queue.empty()) {
        script = queue.front();
        queue.pop_front();
    }
    // Applied last, so it overrides the duration of queued and standing scripts alike.
    if (playerCloses_) script.showSeconds.reset();
    return script;
}

std::optional<AppLovinAdKind> SimulatedAppLovinSdk::ShownKind() const {
    if (!shown_) return std::nullopt;
    return shown_->kind;
}

std::vector<std::pair<std::string, AppLovinBannerState>> SimulatedAppLovinSdk::VisibleBanners() const {
    std::vector<std::pair<std::string, AppLovinBannerState>> visible;
    for (const auto& [adUnitId, banner] : banners_) {
        // A banner shown before its first fill is left out until it loads. A later failed refresh
        // does not clear loaded, so the banner stays listed.
        if (banner.state.visible && banner.state.loaded && !banner.state.destroyed) visible.emplace_back(adUnitId, banner.state);
    }
    return visible;
}

// ---------------------------------------------------------------- banner

void SimulatedAppLovinSdk::CreateBanner(const std::string& adUnitId, AppLovinBannerPosition position) {
    // FindBanner skips destroyed banners, so an ad unit can be created again after DestroyBanner;
    // its old record is then overwritten with defaults.
    if (FindBanner(adUnitId) != nullptr) {
        engine::Log::Warning("[AppLovin] A banner of ad unit " + adUnitId + " exists already");
        return;
    }
    LiveBanner& banner = banners_[adUnitId];
    banner = LiveBanner{};
    banner.state.position = position;
    StartBannerLoad(adUnitId);
}

SimulatedAppLovinSdk::LiveBanner* SimulatedAppLovinSdk::FindBanner(const std::string& adUnitId) {
    const auto it = banners_.find(adUnitId);
    if (it == banners_.end() || it->second.state.destroyed) return nullptr;
    return &it->second;
}

void SimulatedAppLovinSdk::StartBannerLoad(const std::string& adUnitId) {
    LiveBanner* banner = FindBanner(adUnitId);
    if (banner == nullptr) return;
    ++banner->state.loads;
    ++loads_[Index(AppLovinAdKind::Banner)];
    // A newer load raises the serial, which makes the answer of an older one still under way void.
    const int serial = ++banner->loadSerial;
    const AppLovinLoadScript script = NextLoad(AppLovinAdKind::Banner);
    deferred_.AfterRealSeconds(script.latencySeconds, [this, adUnitId, serial, script] {
        AnswerBannerLoad(adUnitId, serial, script);
    });
}

void SimulatedAppLovinSdk::AnswerBannerLoad(const std::string& adUnitId, int serial,
                                            const AppLovinLoadScript& script) {
    LiveBanner* banner = FindBanner(adUnitId);
    // A destroyed banner or a load overtaken by a refresh answers nothing.
    if (banner == nullptr || banner->loadSerial != serial) return;
    // Scheduled before the fill check, so a failed load is retried too. With 0.2 s latency and a
    // 30 s refresh, the second load starts about 30.2 s after creation. A refresh by the driver in
    // between raises the serial, so the old timer lapses and only one chain goes on.
    if (bannerRefreshSeconds_) {
        deferred_.AfterRealSeconds(*bannerRefreshSeconds_, [this, adUnitId, serial] {
            const LiveBanner* current = FindBanner(adUnitId);
            if (current != nullptr && current->loadSerial == serial) StartBannerLoad(adUnitId);
        });
    }
    AppLovinAdEvents& events = Events(AppLovinAdKind::Banner);
    if (!script.fills) {
        events.LoadFailed.Invoke(adUnitId, AppLovinError{script.errorCode, script.errorMessage});
        return;
    }
    banner->state.loaded = true;
    // Read before the Loaded handlers run: a banner first shown by such a handler earns nothing
    // for this load, only from the next filled one.
    const bool visible = banner->state.visible;
    const AppLovinAdInfo info{adUnitId, script.networkName, banner->state.placement, script.revenue,
                              script.revenuePrecision};
    events.Loaded.Invoke(adUnitId, info);
    if (visible && info.revenue > 0) events.RevenuePaid.Invoke(adUnitId, info);
}

void SimulatedAppLovinSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                   const std::string& value) {
    // This and the setters below silently ignore an ad unit with no live banner.
    if (LiveBanner* banner = FindBanner(adUnitId)) banner->state.extraParameters[key] = value;
}

void SimulatedAppLovinSdk::SetBannerWidth(const std::string& adUnitId, float width) {
    if (LiveBanner* banner = FindBanner(adUnitId)) banner->state.width = width;
}

void SimulatedAppLovinSdk::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    if (LiveBanner* banner = FindBanner(adUnitId)) banner->state.placement = placement;
}

void SimulatedAppLovinSdk::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    if (LiveBanner* banner = FindBanner(adUnitId)) banner->state.backgroundColor = color;
}

void SimulatedAppLovinSdk::ShowBanner(const std::string& adUnitId) {
    LiveBanner* banner = FindBanner(adUnitId);
    if (banner == nullptr) {
        engine::Log::Warning("[AppLovin] No banner of ad unit \"" + adUnitId + "\" to show");
        return;
    }
    // Can be set while the first load is still pending; nothing has to be shown again when it
    // fills.
    banner->state.visible = true;
}

void SimulatedAppLovinSdk::HideBanner(const std::string& adUnitId) {
    // Looks in the map itself because FindBanner also returns null for a destroyed banner, and
    // hiding one of those is a quiet no-op rather than an exception.
    if (banners_.find(adUnitId) == banners_.end()) {
        throw std::runtime_error("No banner of ad unit \"" + adUnitId + "\" to hide");
    }
    if (LiveBanner* banner = FindBanner(adUnitId)) banner->state.visible = false;
}

void SimulatedAppLovinSdk::DestroyBanner(const std::string& adUnitId) {
    const auto it = banners_.find(adUnitId);
    if (it == banners_.end()) throw std::runtime_error("No banner of ad unit \"" + adUnitId + "\" to destroy");
    it->second.state.visible = false;
    // The record stays in the map, so tests can still read the final state through Banner, while
    // FindBanner treats it as gone.
    it->second.state.destroyed = true;
}

void SimulatedAppLovinSdk::RefreshBanner(const std::string& adUnitId) { StartBannerLoad(adUnitId); }

void SimulatedAppLovinSdk::ClickBanner(const std::string& adUnitId) {
    if (FindBanner(adUnitId) == nullptr) return;
    deferred_.AfterFrames(1, [this, adUnitId] {
        // Looked up again on the later frame, since the banner may have been destroyed after the
        // click.
        const LiveBanner* banner = FindBanner(adUnitId);
        if (banner == nullptr) return;
        Events(AppLovinAdKind::Banner).Clicked.Invoke(adUnitId, AppLovinAdInfo{adUnitId, "AppLovin", banner->state.placement, 0, ""});
    });
}

std::optional<AppLovinBannerState> SimulatedAppLovinSdk::Banner(const std::string& adUnitId) const {
    const auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return std::nullopt;
    // A copy of the state at this moment, for destroyed banners too; later changes do not show in
    // it.
    return it->second.state;
}

void SimulatedAppLovinSdk::Verbose(const std::string& line) const {
    if (verbose_) engine::Log::Info("[AppLovin] " + line);
}

}  // namespace platform
