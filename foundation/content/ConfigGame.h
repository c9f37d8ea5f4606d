#pragma once

#include <string>

#include "foundation/content/CatwalkType.h"
#include "foundation/content/Series.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/content/TopicType.h"

// The context of the battle being prepared or played. It lives for the whole run and is not stored.
class ConfigGame {
public:
    static inline TopicType topicType = TopicType::None;
    static inline CatwalkType catwalkType = CatwalkType::Default;
    static inline ThemeItemType themeItemType = ThemeItemType::None;
    static inline Series currentSeries = Series::Daily;
    static inline int processTime = 3;
    static inline int processTimeSpecialItem = 3;
    static inline std::string opponentName;
    static inline std::string opponentHair;
    static inline ThemeItemType newTheme = ThemeItemType::None;
    static inline ThemeItemType prevTheme = ThemeItemType::None;
    static inline std::string opponentHat;
    static inline std::string opponentTop;
    static inline std::string opponentGlass;

    // Back to the values at application start.
    static void Reset();
};
