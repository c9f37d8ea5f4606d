/*
 * Turns the level's positions for a topic into picker options. The topic selects the branch, and
 * each option carries its verdict, the pieces to wear, a preview and the topic itself. The options
 * hold their own strings, so a caller may reorder or change the list without touching the level.
 */
#include "battle/flow/TopicOptions.h"

std::vector<PickerInfo> TopicOptions::LoadTopicItemsInfo(const GameLevelManager& level, TopicType topicType) {
    switch (topicType) {
        case TopicType::Top:
            return Suits(level.TopFormal, level.TopCasual, level.TopInappropriate, EquipmentType::Top, topicType);
        case TopicType::Bottom:
            return Suits(level.BotFormal, level.BotCasual, level.BotInappropriate, EquipmentType::Pant, topicType);
        case TopicType::Shoe:
            return Suits(level.ShoeFormal, level.ShoeCasual, level.ShoeInappropriate, EquipmentType::Shoes, topicType);
        case TopicType::Hair: return Hairs(level);
        case TopicType::Accessory: return Special(level);
        // Topics without a branch, Hat among them, give an empty list, for which
        // OpponentPick::Choose returns no pick.
        default: return {};
    }
}

std::vector<PickerInfo> TopicOptions::Suits(const SuitPosition& formal, const SuitPosition& casual,
                                            const SuitPosition& inappropriate, EquipmentType slot,
                                            TopicType topicType) {
    // All three verdicts share the caller's slot: for Bottom, each of them is worn as Pant.
    const auto option = [&](Appropriateness appropriateness, const SuitPosition& position) {
        return PickerInfo(appropriateness, {SuitSet(position.armor, slot)}, position.preview, topicType);
    };
    return {option(Appropriateness::Formal, formal), option(Appropriateness::Casual, casual),
            option(Appropriateness::Inappropriate, inappropriate)};
}

std::vector<PickerInfo> TopicOptions::Hairs(const GameLevelManager& level) {
    const auto option = [](Appropriateness appropriateness, const HairPosition& hair) {
        // Hair and hat form a single option, so choosing it brings a piece for both slots, hair
        // first.
        return PickerInfo(appropriateness,
                          {SuitSet(hair.hairArmor, EquipmentType::Hair), SuitSet(hair.hatArmor, EquipmentType::Hat)},
                          hair.preview, TopicType::Hair);
    };
    return {option(Appropriateness::Formal, level.HairFormal), option(Appropriateness::Casual, level.HairCasual),
            option(Appropriateness::Inappropriate, level.HairInappropriate)};
}

std::vector<PickerInfo> TopicOptions::Special(const GameLevelManager& level) {
    const SpecialPosition& special = level.SpecialFormal;
    // A level without a special accessory offers no option at all, rather than one with blank
    // fields.
    if (special.isNull) return {};
    // The single option is Formal, and here the slot comes from the item itself.
    return {PickerInfo(Appropriateness::Formal, {SuitSet(special.armor, special.position)}, special.preview,
                       TopicType::Accessory)};
}
