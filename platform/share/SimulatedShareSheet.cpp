/*
 * Stands in for a share sheet by recording and logging each intent, then answering with the
 * scripted result after the scripted number of frames.
 */
#include "platform/share/SimulatedShareSheet.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"

namespace platform {

void SimulatedShareSheet::Share(const ShareIntent& intent, ResultCallback onResult) {
    intents_.push_back(intent);
    engine::Log::Info("[Share] " + intent.file.string() + " | " + intent.subject);
    if (!onResult) return;
    // The result is fixed at the time of the share, so a later SetResult does not change an answer
    // already on its way.
    const ShareResult result = result_;
    deferred_.AfterFrames(resultFrames_, [result, onResult = std::move(onResult)] {
        onResult(result, result == ShareResult::Shared ? kSimulatedTarget : "");
    });
}

std::string SimulatedShareSheet::StorePageAddress() const {
    return storePagePrefix_ + engine::Application::Identifier();
}

void SimulatedShareSheet::SetResult(ShareResult result, int afterFrames) {
    result_ = result;
    resultFrames_ = afterFrames;
}

}  // namespace platform
