#pragma once

#include <string>

// Number texts in the invariant culture of the engine the game was written for.
class NumberText {
public:
    // The general format, written the same under any locale: a double with at most 15
    // significant digits, a float in the shortest text that reads back as the same value;
    // fixed notation unless the exponent is beyond the type's precision (15 digits for
    // double, 7 for float) or the value is below 0.0001 ("1E+15", "1E-05").
    static std::string General(double value);
    static std::string General(float value);
    // Fixed decimals, rounded half away from zero, with "," between groups of thousands
    // ("1,234.5"), written the same under any locale.
    static std::string Grouped(double value, int decimals);

private:
    static std::string Layout(const char* scientific, int maxDigits);
};
