#include "foundation/core/MyFunc.h"

#include <cmath>

#include "foundation/core/NumberText.h"

const std::map<long long, std::string> MyFunc::abbrevations{
    {1000LL, "K"}, {1000000LL, "M"}, {1000000000LL, "B"}};

std::string MyFunc::FormatMoney(long long number) {
    const float value = static_cast<float>(number);
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        const float key = static_cast<float>(it->first);
        if (std::fabs(value) >= key) {
            const float shortened = std::trunc(value / key * 10.0f) / 10.0f;
            return NumberText::Grouped(shortened, 1) + it->second;
        }
    }
    return std::to_string(number);
}

engine::Vector3 MyFunc::GetRandomPosition(const engine::Vector3& position, float deltaX, float deltaY, float deltaZ) {
    return {position.x + engine::Random::Range(-deltaX, deltaX), position.y + engine::Random::Range(-deltaY, deltaY),
            position.z + engine::Random::Range(-deltaZ, deltaZ)};
}
