#include "toolkit/common/NqCommonConst.h"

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
