#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OffFrameWorker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Texture2D.h"

// What the scene wires into the photographer.
struct ScreenshotControllerFields {
    std::vector<engine::WeakRef<engine::GameObject>> listHideGO;
};

// Photographs the main camera into a PNG in the temporary cache folder, saves the last photo to the
// gallery and hands it to the share sheet; the listed objects are hidden while a photo is taken or shared.
// The picture is captured in the frame that asks; its PNG is encoded off the frame and written on a
// later one (the next, headless), and only then does the photo's completion run.
class ScreenshotController : public engine::Component, public ScreenshotControllerFields {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char* FilePrefix = "Screenshot_Vestique";
    static constexpr const char* Album = "Vestique";
    static constexpr const char* ShareSubject = "Vestique";
    static constexpr const char* SavedToast = "Screenshot saved!";

    void Wire(const ScreenshotControllerFields& fields) { static_cast<ScreenshotControllerFields&>(*this) = fields; }

    // The local time that names the files.
    Clock clock = [] { return std::chrono::system_clock::now(); };

    // afterwards runs once the photo is written (or could not be), after the objects are back.
    void OnScreenShotTapped(std::function<void()> afterwards = {});
    void Screenshot(const std::function<void()>& onCompleted);
    void OnScreenShot();
    void TakeScreenshotAndShare();
    void DisplayListHideGO(bool isShow);

    // Empty until the first photo is written.
    const std::string& LastPath() const { return _path; }
    // How many photos have been written so far, so a caller can tell its own photo from an earlier one.
    int PhotosWritten() const { return _photosWritten; }
    // "Screenshot_Vestique" + local time as yyyy-MM-dd_HH-mm-ss + ".png".
    static std::string FileNameAt(std::chrono::system_clock::time_point time);
    static std::string ShareText(const std::string& storePage);

private:
    engine::Routine ShareAtEndOfFrame();
    void Encode(engine::Texture2D texture, std::function<void()> onCompleted);
    void WritePng(const std::string& path, const std::vector<std::uint8_t>& png);

    std::string _path;
    int _photosWritten = 0;
    std::unique_ptr<engine::OffFrameWorker> _encoder;
};
