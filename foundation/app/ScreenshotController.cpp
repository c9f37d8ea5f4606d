/*
 * Turns the main camera's view into a PNG and remembers the last one written. Screenshot captures
 * the view during the call, Encode gives the picture to a worker, and the worker's landing calls
 * WritePng, which sets _path and raises _photosWritten. OnScreenShot and TakeScreenshotAndShare
 * read _path, so a photo must have landed before them; otherwise they log a warning and stop.
 */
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
    // Fractions of a second are dropped here, so two times within one second give the same name.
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
        // An object destroyed since the wiring gives null here and is skipped.
        if (engine::GameObject* object = listed.Get()) object->SetActive(isShow);
    }
}

void ScreenshotController::OnScreenShotTapped(std::function<void()> afterwards) {
    DisplayListHideGO(false);
    // The lambda can hold a plain this: Screenshot runs it before returning when there is no
    // camera, and otherwise Encode's landing runs it after checking that the controller is alive.
    Screenshot([this, afterwards = std::move(afterwards)] {
        DisplayListHideGO(true);
        if (afterwards) afterwards();
    });
}

void ScreenshotController::Screenshot(const std::function<void()>& onCompleted) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) {
        engine::Log::Error("No main camera to take a screenshot with");
        // The completion runs on this path too, or the objects hidden by OnScreenShotTapped would
        // stay hidden.
        if (onCompleted) onCompleted();
        return;
    }
    Utilities::CameraCapture(*cam, nullptr,
                             [this, onCompleted](engine::Texture2D texture) { Encode(std::move(texture), onCompleted); });
}

void ScreenshotController::Encode(engine::Texture2D texture, std::function<void()> onCompleted) {
    // Named at the capture, as the picture is.
    const std::string path = (engine::AppFolders::TemporaryCachePath() / FileNameAt(clock())).string();
    // Made at the first photo and kept for the later ones.
    if (!_encoder) _encoder = std::make_unique<engine::OffFrameWorker>(GetEngine());
    // A std::function needs a copyable callable, so the job holds the picture by shared pointer
    // and copying the job does not copy the pixels.
    auto picture = std::make_shared<engine::Texture2D>(std::move(texture));
    engine::WeakRef<ScreenshotController> self(this);
    _encoder->Run([picture = std::move(picture), path, self, onCompleted]() mutable -> engine::OffFrameWorker::Landing {
        auto png = std::make_shared<const std::vector<std::uint8_t>>(engine::PngFile::Encode(*picture));
        picture.reset();  // the picture is dropped as soon as it is encoded
        return [self, path, png, onCompleted] {
            ScreenshotController* alive = self.Get();
            // With the controller gone, the PNG is dropped and the completion does not run, since
            // it may point into the controller.
            if (!alive) return;
            alive->WritePng(path, *png);
            if (onCompleted) onCompleted();
        };
    });
}

void ScreenshotController::WritePng(const std::string& path, const std::vector<std::uint8_t>& png) {
    // Only a written file becomes the one saved and shared.
    if (!png.empty() && engine::PngFile::WriteBytes(path, png)) {
        // After a failed write _path still names the earlier photo and the completion runs all the
        // same; comparing PhotosWritten before and after tells the two cases apart.
        _path = path;
        ++_photosWritten;
    }
}

void ScreenshotController::OnScreenShot() {
    if (_path.empty()) {
        engine::Log::Warning("No screenshot taken yet: nothing to save");
        return;
    }
    // The gallery name carries the time of saving, which can be later than the time in the cached
    // file's own name.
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

// Shares the photo already at _path and captures nothing new.
void ScreenshotController::TakeScreenshotAndShare() {
    DisplayListHideGO(false);
    StartRoutine(ShareAtEndOfFrame());
}

engine::Routine ScreenshotController::ShareAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    if (_path.empty()) {
        engine::Log::Warning("No screenshot taken yet: nothing to share");
        // No share sheet opens on this path, so its callback cannot bring the objects back.
        DisplayListHideGO(true);
        co_return;
    }
    platform::IShareSheet& sheet = platform::ShareSheet::Current();
    const platform::ShareIntent intent{_path, ShareSubject, ShareText(sheet.StorePageAddress())};
    // The objects return whatever the share's result was. The weak reference covers an answer that
    // comes after the controller is destroyed.
    sheet.Share(intent, [self = engine::WeakRef<ScreenshotController>(this)](platform::ShareResult, const std::string&) {
        if (ScreenshotController* alive = self.Get()) alive->DisplayListHideGO(true);
    });
}
