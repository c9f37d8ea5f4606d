/*
 * Describes a wardrobe item as a plain value that can be compared, built in code or read from
 * JSON. The nested builder fills a private item and hands out copies, while JSON reading sets the
 * fields directly and keeps the defaults for absent keys.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/content/EquipmentType.h"
#include "foundation/content/ThemeItemType.h"
#include "foundation/content/TopicType.h"
#include "foundation/core/EnumJson.h"

// One wardrobe item. `armor` is the skeleton skin the item puts on ("Top/Top01"): its identity
// when worn. Pictures and skeleton data are asset names.
struct DollSkin {
    int id = 0;
    int themeId = 0;
    int groupId = 0;
    ThemeItemType themeItemType = ThemeItemType::None;
    EquipmentType equipmentType = EquipmentType::None;
    TopicType topic = TopicType::None;
    std::string skinName;
    std::string preview;
    std::string skeletonData;
    std::string armor;
    bool isAds = false;
    bool isPremium = false;
    bool isHiddenAll = false;
    // The content check skips items with this flag when it looks for something an opponent can
    // draw.
    bool isHiddenRank = false;
    int price = 0;

    // Must be spelled out, since the constructor below suppresses the implicit one; the builder's
    // member and JSON reading both start from a default item.
    DollSkin() = default;
    DollSkin(int id, int themeId, int groupId, ThemeItemType themeItemType, EquipmentType equipmentType,
             TopicType topic, std::string skinName, std::string preview, std::string skeletonData,
             std::string armor, bool isAds, bool isPremium, int price);

    // Only declared here: the builder holds a DollSkin by value, which needs the complete type, so
    // its body follows the struct.
    class Builder;

    bool operator==(const DollSkin&) const = default;
};

// Authoring helper: one setter per field but the hidden flags.
class DollSkin::Builder {
public:
    Builder& SetId(int value);
    Builder& SetThemeId(int value);
    Builder& SetGroupId(int value);
    Builder& SetThemeItemType(ThemeItemType value);
    Builder& SetEquipmentType(EquipmentType value);
    Builder& SetTopic(TopicType value);
    Builder& SetSkinName(std::string value);
    Builder& SetPreview(std::string value);
    Builder& SetSkeletonData(std::string value);
    Builder& SetArmor(std::string value);
    Builder& SetIsAds(bool value);
    Builder& SetIsPremium(bool value);
    Builder& SetPrice(int value);
    DollSkin Build() const;

private:
    DollSkin skin_;
};

// Lists the hidden flags too, so data can set what the builder can't. A field left out here would
// be silently lost in JSON.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DollSkin, id, themeId, groupId, themeItemType, equipmentType,
                                                topic, skinName, preview, skeletonData, armor, isAds, isPremium,
                                                isHiddenAll, isHiddenRank, price)
