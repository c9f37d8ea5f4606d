/*
 * Puts the shared battle context back to its start values, directly or through a callback
 * registered during static initialisation.
 */
#include "foundation/content/ConfigGame.h"
#include "engine/service/PersistentState.h"

// Repeats the initialisers in the class, so a field added or changed there must be matched here.
void ConfigGame::Reset() {
    topicType = TopicType::None;
    catwalkType = CatwalkType::Default;
    themeItemType = ThemeItemType::None;
    currentSeries = Series::Daily;
    processTime = 3;
    processTimeSpecialItem = 3;
    opponentName.clear();
    opponentHair.clear();
    newTheme = ThemeItemType::None;
    prevTheme = ThemeItemType::None;
    opponentHat.clear();
    opponentTop.clear();
    opponentGlass.clear();
}

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("ConfigGame", [] { ConfigGame::Reset(); });
}  // namespace
