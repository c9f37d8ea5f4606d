#include "toolkit/common/NqCommonConst.h"
#include "engine/service/PersistentState.h"

namespace NqToolKit {

void NqCommonConst::Reset() {
    EnableProductBuild = false;
    DisableAllDebugMode = false;
    DisableAllDebugLog = false;
    DisableInGameDebug = false;
    PolicyLink.clear();
    TermOfService.clear();
    PackageNameIOS.clear();
}

}  // namespace NqToolKit

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("NqCommonConst", [] { NqToolKit::NqCommonConst::Reset(); });
}  // namespace
