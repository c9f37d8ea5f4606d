/*
 * Builds wardrobe items, either from the full constructor or step by step. The builder keeps a
 * partly filled item, its setters overwrite single fields, and Build passes those fields to the
 * constructor to produce a separate item.
 */
#include "foundation/content/DollSkin.h"

#include <utility>

// Strings are taken by value and moved in, so a caller passing a temporary avoids a copy. The two
// hidden flags aren't parameters and stay false.
DollSkin::DollSkin(int id, int themeId, int groupId, ThemeItemType themeItemType, EquipmentType equipmentType,
                   TopicType topic, std::string skinName, std::string preview, std::string skeletonData,
                   std::string armor, bool isAds, bool isPremium, int price)
    : id(id),
      themeId(themeId),
      groupId(groupId),
      themeItemType(themeItemType),
      equipmentType(equipmentType),
      topic(topic),
      skinName(std::move(skinName)),
      preview(std::move(preview)),
      skeletonData(std::move(skeletonData)),
      armor(std::move(armor)),
      isAds(isAds),
      isPremium(isPremium),
      price(price) {}

// Each setter returns the builder itself, so calls chain in any order:
// SetId(7).SetPrice(100).Build() gives id 7, price 100 and defaults elsewhere. Setting a field
// twice keeps the last value.
DollSkin::Builder& DollSkin::Builder::SetId(int value) { skin_.id = value; return *this; }
DollSkin::Builder& DollSkin::Builder::SetThemeId(int value) { skin_.themeId = value; return *this; }
DollSkin::Builder& DollSkin::Builder::SetGroupId(int value) { skin_.groupId = value; return *this; }
DollSkin::Builder& DollSkin::Builder::SetThemeItemType(ThemeItemType value) { skin_.themeItemType = value; return *this; }
DollSkin::Builder& DollSkin::Builder::SetEquipmentType(EquipmentType value) { skin_.equipmentType = value; return *this; }
DollSkin::Builder& DollSkin::Builder::SetTopic(TopicType value) { skin_.topic = value; return *this; }
DollSkin::Builder& DollSkin::Builder::SetSkinName(std::string value) { skin_.skinName = std::move(value); return *this; }
DollSkin::Builder& DollSkin::Builder::SetPreview(std::string value) { skin_.preview = std::move(value); return *this; }
DollSkin::Builder& DollSkin::Builder::SetSkeletonData(std::string value) { skin_.skeletonData = std::move(value); return *this; }
DollSkin::Builder& DollSkin::Builder::SetArmor(std::string value) { skin_.armor = std::move(value); return *this; }
DollSkin::Builder& DollSkin::Builder::SetIsAds(bool value) { skin_.isAds = value; return *this; }
DollSkin::Builder& DollSkin::Builder::SetIsPremium(bool value) { skin_.isPremium = value; return *this; }
DollSkin::Builder& DollSkin::Builder::SetPrice(int value) { skin_.price = value; return *this; }

// Copies out of the builder without clearing it, so it can be called again; values set for one
// item carry over to the next unless overwritten.
DollSkin DollSkin::Builder::Build() const {
    return DollSkin(skin_.id, skin_.themeId, skin_.groupId, skin_.themeItemType, skin_.equipmentType, skin_.topic,
                    skin_.skinName, skin_.preview, skin_.skeletonData, skin_.armor, skin_.isAds, skin_.isPremium,
                    skin_.price);
}
