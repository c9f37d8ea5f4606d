/*
 * Holds the currency events in one shared object that each accessor reaches through All, and
 * registers Reset as the way to clear them.
 */
#include "foundation/save/VEvents.h"
#include "engine/service/PersistentState.h"

VEvents::Events& VEvents::All() {
    // Built on the first call, so it is ready even for callers running during static
    // initialisation.
    static Events events;
    return events;
}

engine::Event<int>& VEvents::OnChangeCoin() { return All().changeCoin; }
engine::Event<int>& VEvents::OnChangeStar() { return All().changeStar; }
engine::Event<int>& VEvents::OnChangeGem() { return All().changeGem; }
engine::Event<>& VEvents::OnSpendCoin() { return All().spendCoin; }
engine::Event<>& VEvents::OnTakeCoin() { return All().takeCoin; }
engine::Event<>& VEvents::OnSpendStar() { return All().spendStar; }
engine::Event<>& VEvents::OnTakeStar() { return All().takeStar; }

void VEvents::Reset() {
    // Assigns into the same object, so event references handed out earlier stay valid.
    All() = Events{};
}

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("VEvents", [] { VEvents::Reset(); });
}  // namespace
