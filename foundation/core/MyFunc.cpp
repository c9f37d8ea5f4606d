/*
 * Turns counts into short money texts, animates them in a label, offsets positions at random and
 * relayers whole object trees. TweenNumber sends its counts through FormatMoney, which leaves the
 * digits to NumberText and appends the letter.
 */
#include "foundation/core/MyFunc.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "foundation/core/NumberText.h"

const std::map<long long, std::string> MyFunc::abbrevations{
    {1000LL, "K"}, {1000000LL, "M"}, {1000000000LL, "B"}};

std::string MyFunc::FormatMoney(long long number) {
    const float value = static_cast<float>(number);
    // Largest power first, so 2,300,000 meets M before K; below 1,000 the plain integer is
    // returned.
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        const float key = static_cast<float>(it->first);
        if (std::fabs(value) >= key) {
            // Dropping the extra digits keeps 999,999 at "999.9K" instead of rounding it up to
            // "1,000.0K".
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

engine::Tweens::FloatTween MyFunc::TweenNumber(long long from, long long to, engine::Label& text,
                                               const std::string& prefix, float duration) {
    engine::Label* label = &text;
    // The prefix is captured by value because the callbacks run after this function has returned.
    auto write = [label, prefix](long long value) { label->SetText(prefix + FormatMoney(value)); };
    // The tween runs a share from 0 to 1; the count is read from it in double precision.
    auto count = [from, to, write](float share) {
        // From 100 to 200, a share of 0.25 writes 125.
        write(from + std::llround(static_cast<double>(to - from) * static_cast<double>(share)));
    };
    auto tween = engine::Tweens::To(text, [] { return 0.0f; }, count, 1.0f, duration);
    tween->SetDelay(0.5f).OnComplete([write, to] { write(to); });
    return tween;
}

void MyFunc::ChangeLayers(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (engine::Transform* child : go.GetTransform().Children()) ChangeLayers(child->GetGameObject(), layer);
}
