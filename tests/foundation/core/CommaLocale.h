#pragma once

#include <locale.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
#if defined(__SANITIZE_ADDRESS__)
        // glibc never frees the parsed LOCPATH of a locale it loads; that is not ours to report.
        __lsan::ScopedDisabler notOurs;
#endif
        // The thread's C locale (what printf reads) and the C++ global one.
        c_ = newlocale(LC_ALL_MASK, kName, nullptr);
        if (!c_) return;
        try {
            std::locale::global(std::locale(kName));
        } catch (const std::exception&) {
            return;
        }
        uselocale(c_);
        active_ = true;
    }
    ~CommaLocale() {
        uselocale(LC_GLOBAL_LOCALE);
        if (c_) freelocale(c_);
        std::locale::global(std::locale::classic());
        unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return active_; }

private:
    static constexpr const char* kName = "de_DE.UTF-8";
    bool active_ = false;
    locale_t c_ = nullptr;
};
