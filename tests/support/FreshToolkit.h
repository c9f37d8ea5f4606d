#pragma once

// Header-only on purpose: tests/support sources join every test binary, and this needs the toolkit.

#include <memory>
#include <string>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/ScriptedWebClient.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PlayerPrefs.h"
#include "toolkit/analytics/NqFirebase.h"
#include "toolkit/common/NqCommon.h"
#include "toolkit/common/NqCommonConfig.h"

namespace vestique_test {

// A quiet log, an empty in-memory store, a reachable device, the toolkit as if never started, and a
// scripted web whose probe page answers. Returns the web client (owned by the web front).
inline engine::ScriptedWebClient& FreshToolkit(
    const std::string& probeAddress = NqToolKit::NqCommonConfig::DEFAULT_PROBE_ADDRESS) {
    engine::Log::SetEchoToStderr(false);
    engine::Log::ClearCaptured();
    engine::PlayerPrefs::UseMemory();
    engine::Device::Reset();
    NqToolKit::NqCommon::Reset();
    NqToolKit::NqFirebase::Reset();
    auto client = std::make_unique<engine::ScriptedWebClient>();
    engine::ScriptedWebClient& web = *client;
    engine::WebRequest::Use(std::move(client));
    web.RespondText(probeAddress, "<html></html>");
    return web;
}

}  // namespace vestique_test
