// The boot and loading scenes as their builders make them: the objects by name, which are active and
// kept across loads, the canvases' sorting orders and one event system each.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/app/LoadingScreenController.h"
#include "foundation/app/MainController.h"
#include "foundation/app/scenes/BootScene.h"
#include "foundation/app/scenes/LoadingScene.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/ui/LoadingScreen.h"
#include "tests/foundation/app/StartupBed.h"

namespace vestique_test {
namespace {

// What one named object should look like. An empty sortingOrder is an expectation too: the object
// must then have no canvas at all.
struct Shape {
    std::string name;
    bool active;
    bool persistent;
    std::optional<int> sortingOrder;  // for canvases
};

class StartScenesShapeTest : public ::testing::Test {
protected:
    // The optionals stay empty until their scene is first loaded, so a test checks has_value
    // before it reads the built parts. Loading a scene again would replace what the earlier load
    // stored.
    void SetUp() override {
        bed.AddScene("Boot", [this] { boot.emplace(BootScene::Build(bed.engine)); });
        bed.AddScene("Loading", [this] { loading.emplace(LoadingScene::Build(bed.engine)); });
        bed.AddScene("Main", [] {});
    }

    // A failed ASSERT leaves this helper but not the calling test, so the remaining shapes are
    // skipped while the caller's later checks still run. The trace puts the object's name into the
    // failure message.
    void ExpectShape(const std::vector<Shape>& shapes) {
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(shape.name);
            engine::GameObject* object = bed.engine.Find(shape.name);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->ActiveSelf(), shape.active);
            // Being kept across loads is read from the scene an object belongs to: kept objects
            // live in the engine's persistent scene.
            EXPECT_EQ(object->Scene() == engine::Engine::kPersistentScene, shape.persistent);
            const engine::Canvas* canvas = object->GetComponent<engine::Canvas>();
            // Fails both when an expected canvas is missing and when an unexpected one is present.
            // Once it passes, a canvas implies a stored order, so reading the optional below is
            // valid.
            ASSERT_EQ(canvas != nullptr, shape.sortingOrder.has_value());
            if (canvas) {
                EXPECT_EQ(canvas->sortingOrder, *shape.sortingOrder);
            }
        }
    }

    // Both scenes build an event system of their own, so a count of one after the change to
    // Loading also shows that the boot scene's has gone.
    int EventSystems() { return static_cast<int>(bed.engine.FindAll<engine::EventSystem>(true).size()); }

    StartupBed bed;
    std::optional<BootScene::Built> boot;
    std::optional<LoadingScene::Built> loading;
};

TEST_F(StartScenesShapeTest, BootKeepsItsStartUpObjectsAndAHiddenOverlayAboveASplash) {
    bed.engine.Scenes().LoadScene("Boot");
    ASSERT_TRUE(boot.has_value());
    // The overlay is the one canvas here that is kept, and its order of 1000 puts it above the
    // splash at 0.
    ExpectShape({{"MainController", true, true, {}},
                 {"SceneChanger", true, true, {}},
                 {"EventDispatcher", true, true, {}},
                 {"AudioManager", true, true, {}},
                 {"AssetsManager", true, true, {}},
                 // built hidden, shown by the catalogue as it starts
                 {"LoadingScreen", true, true, 1000},
                 {"BootCanvas", true, false, 0},
                 {"EventSystem", true, false, {}},
                 {"BeginLoading", true, false, {}}});
    EXPECT_EQ(EventSystems(), 1);

    // The console hangs under the controller's object, which is itself kept across loads.
    EXPECT_EQ(&boot->console.GetTransform().Parent()->GetGameObject(), &boot->controller.GetGameObject());
    EXPECT_EQ(boot->controller._inGameDebugObj.Get(), &boot->console);
    EXPECT_EQ(boot->assets.loadingScreen.Get(), &boot->overlay);
    EXPECT_NE(bed.engine.Find("Title"), nullptr);

    LoadingScreen& overlay = boot->overlay;
    // The sizes are asserted first because the loop below indexes the icons and names them Icon0
    // to Icon3.
    ASSERT_EQ(overlay.icons.size(), 4u);
    ASSERT_EQ(overlay.spritesOn.size(), 4u);
    ASSERT_EQ(overlay.spritesOff.size(), 4u);
    for (std::size_t index = 0; index < overlay.icons.size(); ++index) {
        ASSERT_NE(overlay.icons[index].Get(), nullptr);
        EXPECT_EQ(overlay.icons[index]->GetGameObject().Name(), "Icon" + std::to_string(index));
        // At rest each of the four icons shows the off picture; none is lit before the overlay
        // animates.
        EXPECT_EQ(overlay.icons[index]->Picture(), "LoadingIconOff");
    }
    ASSERT_NE(overlay.loadingText.Get(), nullptr);
    EXPECT_EQ(overlay.loadingText->Text(), "Loading");
}

TEST_F(StartScenesShapeTest, LoadingShowsItsCardAndControllerUnderTheKeptOverlay) {
    // Goes in through Boot and not straight to Loading, because the kept overlay is built by the
    // boot scene.
    bed.engine.Scenes().LoadScene("Boot");
    ASSERT_TRUE(bed.RunUntil([this] { return bed.ActiveScene() == "Loading"; }, 2));
    ASSERT_TRUE(loading.has_value());
    EXPECT_EQ(bed.engine.Find("BootCanvas"), nullptr) << "the boot scene is gone";
    // The overlay made by the boot scene is still found here and still sorts at 1000, over the
    // loading canvas at 0.
    ExpectShape({{"LoadingCanvas", true, false, 0},
                 {"EventSystem", true, false, {}},
                 {"LoadingScreenController", true, false, {}},
                 {"LoadingScreen", true, true, 1000}});
    EXPECT_EQ(EventSystems(), 1);
    // Looked up below the loading screen's own transform, so a part of the same name elsewhere
    // does not count.
    for (const char* part : {"Background", "Title", "Hint"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(loading->screen.GetTransform().Find(part), nullptr);
    }
    EXPECT_EQ(&loading->controller.GetGameObject(), bed.engine.Find("LoadingScreenController"));
}

}  // namespace
}  // namespace vestique_test
