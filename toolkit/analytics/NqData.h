#pragma once

namespace NqToolKit {

// The toolkit's stored counters; each setter writes at once.
class NqData {
public:
    static int totalLevelcompleted();
    static void totalLevelcompleted(int value);
    static int totalAdInterView();
    static void totalAdInterView(int value);
    static int totalAdVideoView();
    static void totalAdVideoView(int value);
};

}  // namespace NqToolKit
