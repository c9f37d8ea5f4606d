#pragma once

// Menu paths of the game's editor tools.
class CConstants {
public:
    static constexpr const char* MENU_ROOT = "Vestique/";
    static constexpr const char* MENU_TOOLS = "Vestique/Tools/";
};
