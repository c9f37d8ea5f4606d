#include "foundation/content/ConfigGame.h"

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
