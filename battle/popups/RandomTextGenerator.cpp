/*
 * Flickers random theme names on a label for a set time, then makes the name left showing the
 * game's theme. Start fills the list that Update draws from and SetThemeType searches, so it has
 * to run before them. The outcome is read back from the label's text, not from a remembered index.
 */
#include "battle/popups/RandomTextGenerator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/core/EnumInfo.h"

void RandomTextGenerator::Start() {
    for (const auto& member : EnumInfo<ThemeItemType>::members) possibleStrings.emplace_back(member.name);
}

void RandomTextGenerator::StartText(float newDuration) {
    duration = newDuration;
    _isStart = true;
    _countdown = 0.0f;
}

void RandomTextGenerator::Update() {
    if (!_isStart) return;
    _countdown += engine::Time::DeltaTime();
    if (_countdown >= duration) {
        // The closing frame returns before another draw, so the name of the frame before stays on
        // the label for SetThemeType.
        _isStart = false;
        return;
    }
    if (possibleStrings.empty() || !textMeshPro) return;
    const int index = engine::Random::Range(0, static_cast<int>(possibleStrings.size()));
    textMeshPro->SetText(possibleStrings[static_cast<std::size_t>(index)]);
}

void RandomTextGenerator::SetThemeType() {
    const std::string shown = textMeshPro ? textMeshPro->Text() : std::string{};
    const auto found = std::ranges::find(possibleStrings, shown);
    if (found == possibleStrings.end()) {
        engine::Log::Error("RandomTextGenerator: '" + shown + "' is no theme; the theme stays " +
                           EnumName(ConfigGame::themeItemType));
        return;
    }
    // The list index becomes the enum value, which holds only while the members count up from 0
    // without gaps in the listed order.
    ConfigGame::themeItemType = static_cast<ThemeItemType>(found - possibleStrings.begin());
}
