#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "toolkit/common/CommonSettings.h"
#include "toolkit/common/ConnectionResult.h"

namespace NqToolKit {

class NqCommonCanvas;

// The toolkit's host: common settings, the connection watch, the loading popup and the no-video toast.
class NqCommon : public engine::Component {
public:
    static constexpr const char* NO_VIDEO_TEXT = "Video is not ready yet";
    static constexpr float NO_VIDEO_DELAY = 0.02f;

    // On first use creates the persistent object "NqCommon" with its canvas.
    static NqCommon& Instance();
    static NqCommonCanvas& UI();
    // Forgets the host and its published settings (a new run, or a test).
    static void Reset();

    // Once per run: loads the common settings and publishes the switches and the connection settings.
    void Initialize();
    bool IsInitialized() const;

    // True when the reachability watch is off or the last check found the connection working.
    bool IsInternetAvailability() const;
    void HandleCheckInternet();
    void ForceCheckInternetConnection() { HandleCheckInternet(); }
    void HandleConnectionResult(ConnectionResult result);

    void LogDebug(std::string_view msg) const;
    void LogDebugGameProces(std::string_view logname, std::string_view msg) const;

    void ShowLoading(bool isHasIconAd, float timeOut);
    void HideLoading();
    // Restarts the toast with "Video is not ready yet" a moment of game time later.
    void ShowToastNoVideo();

    void Update() override;

    CommonSettings commonSettings;
    ConnectionResult connectionResult = ConnectionResult::Working;
    float lastTimeCheckInternetConnection = 0;

private:
    struct Statics {
        engine::WeakRef<NqCommon> instance;
        engine::WeakRef<NqCommonCanvas> ui;
        engine::WeakRef<engine::GameObject> go;
        bool initialized = false;
    };
    static Statics& Self();
    void PublishSettings();

    float _tickOne = 0;
};

}  // namespace NqToolKit
