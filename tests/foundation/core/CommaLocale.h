#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

#include "tests/support/TempFolder.h"

// Puts the process (C and C++) under a locale that writes decimals with a comma and groups with a
// dot, made with localedef in a temporary folder; back to "C" at the end. Active() is false where
// the system cannot make one.
class CommaLocale {
public:
    CommaLocale() {
        static vestique_test::TempFolder folder;
        static const bool made = std::system(("localedef -i de_DE -f UTF-8 " + (folder / kName).string() +
                                              " > /dev/null 2>&1").c_str()) == 0;
        if (!made) return;
        setenv("LOCPATH", folder.Path().c_str(), 1);
        if (!std::setlocale(LC_ALL, kName)) return;
        try {
            std::locale::global(std::locale(kName));
        } catch (const std::exception&) {
            std::setlocale(LC_ALL, "C");
            return;
        }
        active_ = true;
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return active_; }

private:
    static constexpr const char* kName = "de_DE.UTF-8";
    bool active_ = false;
};
