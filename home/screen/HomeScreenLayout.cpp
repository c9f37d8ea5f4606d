/*
 * Creates the home screen's static pieces and returns pointers to those that other code wires. It
 * binds no clicks and decides no visibility. The pointers do not own their objects, which belong
 * to the scene under the given canvas.
 */
#include "home/screen/HomeScreenLayout.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/screen/HomeLook.h"

HomeScreenLayout HomeScreenLayout::Build(engine::Transform& canvas) {
    using Look = HomeLook;
    HomeScreenLayout home;
    engine::RectTransform& screen = Widgets::Page("HomeScreen", canvas);
    home.screen = &screen;
    Widgets::Picture("Background", screen, {{0, 0}, {1080, 1920}}, Look::Background).SetPicture("");
    Widgets::Picture("TopBar", screen, Look::TopBarBox, Look::TopBar).SetPicture("");
    Widgets::Text("Title", screen, Look::TitleBox, "Vestique", 96, Look::Text);
    home.profileBtn = &Widgets::Button("ProfileButton", screen, Look::AvatarBox, Look::Side, "Me");
    CounterWidgets::Coins(screen, Look::Coins);
    home.playBtn = &Widgets::Button("PlayButton", screen, Look::PlayBox, Look::Play, "PLAY", 64);
    // The duet and series buttons flank the play button. Their lower edge is -680 - 60 = -740,
    // which keeps them 20 above the banner strip that starts at -760.
    home.duetBtn = &Widgets::Button("DuetButton", screen, Look::DuetBox, Look::Mode, "Duet");
    home.competitionBtn = &Widgets::Button("CompetitionButton", screen, Look::CompetitionBox, Look::Mode, "Series");
    // The button's box is relative to this group, so moving MakeoverGroupBox moves both. Hiding
    // the group also hides the button.
    engine::RectTransform& group = Widgets::Rect("SelfCareGroup", screen, Look::MakeoverGroupBox);
    home.selfCareGroup = &group.GetGameObject();
    home.selfCareBtn = &Widgets::Button("SelfCareButton", group, Look::MakeoverBox, Look::Makeover, "Makeover");
    home.taskBtn = &Widgets::Button("TaskButton", screen, Look::TaskBox, Look::Side, "Tasks");
    home.questBtn = &Widgets::Button("QuestButton", screen, Look::QuestBox, Look::Side, "Quests");
    home.shopBtn = &Widgets::Button("ShopButton", screen, Look::ShopBox, Look::Side, "Shop");
    // An empty rectangle with no button or picture, which MainManager switches off during Setup.
    home.cheat = &Widgets::Rect("Cheat", screen, Look::CheatBox).GetGameObject();
    return home;
}
