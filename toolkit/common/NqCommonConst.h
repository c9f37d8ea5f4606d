#pragma once

#include <string>

namespace NqToolKit {

// The switches and links of the common settings, published by NqCommon::Initialize.
class NqCommonConst {
public:
    static inline bool EnableProductBuild = false;
    static inline bool DisableAllDebugMode = false;
    static inline bool DisableAllDebugLog = false;
    static inline bool DisableInGameDebug = false;
    static inline std::string PolicyLink;
    static inline std::string TermOfService;
    static inline std::string PackageNameIOS;

    // Back to the values before Initialize (a new run, or a test).
    static void Reset();
};

}  // namespace NqToolKit
