#pragma once

namespace engine {

// Where the web client sends http and https requests: the real network, or a simulated one that
// answers every request on the next frame, failing as an unknown host (offline) or with a small page
// (online). Simulated answers come from game frames only, so a run is the same on any machine.
enum class WebNetwork { Real, SimulatedOffline, SimulatedOnline };

}  // namespace engine
