#include "foundation/app/ScreenshotController.h"

#include <ctime>

#include "engine/camera/Camera.h"
#include "engine/device/AppFolders.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "foundation/app/Utilities.h"
#include "foundation/ui/NotificationPopup.h"
#include "platform/gallery/GallerySaver.h"
#include "platform/share/ShareSheet.h"

std::string ScreenshotController::FileNameAt(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return std::string(FilePrefix) + stamp + ".png";
}

std::string ScreenshotController::ShareText(const std::string& storePage) {
    return "Hey there,\n\nCheck out my new game, Vestique! It's fashion and available now on [App Store/Google Play "
           "Store]. Give it a try and let me know what you think!\n\n(" +
           storePage + ")\n\nThanks for playing!";
}

void ScreenshotController::DisplayListHideGO(bool isShow) {
    for (const auto& listed : listHideGO) {
        if (engine::GameObject* object = listed.Get()) object->SetActive(isShow);
    }
}

void ScreenshotController::OnScreenShotTapped() {
    DisplayListHideGO(false);
    Screenshot([this] { DisplayListHideGO(true); });
}

void ScreenshotController::Screenshot(const std::function<void()>& onCompleted) {
    if (engine::Camera* cam = engine::Camera::Main()) {
        // The picture is dropped as soon as its file is written.
        Utilities::CameraCapture(*cam, nullptr, [this](engine::Texture2D texture) { WritePng(texture); });
    } else {
        engine::Log::Error("No main camera to take a screenshot with");
    }
    if (onCompleted) onCompleted();
}

void ScreenshotController::WritePng(const engine::Texture2D& texture) {
    const std::string path = (engine::AppFolders::TemporaryCachePath() / FileNameAt(clock())).string();
    // Only a written file becomes the one saved and shared.
    if (engine::PngFile::Write(path, texture)) {
        _path = path;
        ++_photosWritten;
    }
}

void ScreenshotController::OnScreenShot() {
    if (_path.empty()) {
        engine::Log::Warning("No screenshot taken yet: nothing to save");
        return;
    }
    const std::string name = FileNameAt(clock());
    // The toast says it is saved only once the gallery says so.
    platform::GallerySaver::Current().SaveImageToGallery(_path, Album, name, [name](bool saved, const std::string& detail) {
        if (!saved) {
            engine::Log::Error("Screenshot " + name + " not saved to the gallery: " + detail);
            return;
        }
        NotificationPopup::Instance().ShowNotification(SavedToast);
    });
    engine::Log::Info("Screenshot " + name + " from " + _path);
}

void ScreenshotController::TakeScreenshotAndShare() {
    DisplayListHideGO(false);
    StartRoutine(ShareAtEndOfFrame());
}

engine::Routine ScreenshotController::ShareAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    if (_path.empty()) {
        engine::Log::Warning("No screenshot taken yet: nothing to share");
        DisplayListHideGO(true);
        co_return;
    }
    platform::IShareSheet& sheet = platform::ShareSheet::Current();
    const platform::ShareIntent intent{_path, ShareSubject, ShareText(sheet.StorePageAddress())};
    sheet.Share(intent, [self = engine::WeakRef<ScreenshotController>(this)](platform::ShareResult, const std::string&) {
        if (ScreenshotController* alive = self.Get()) alive->DisplayListHideGO(true);
    });
}
