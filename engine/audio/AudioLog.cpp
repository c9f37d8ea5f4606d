/*
 * Answers queries over the stored records: counting scans the whole list, while the latest match
 * is sought from the end.
 */
#include "engine/audio/AudioLog.h"

namespace engine {

int AudioLog::Count(AudioAction action, const std::string& clip) const {
    int count = 0;
    for (const auto& r : records_) {
        if (r.action == action && (clip.empty() || r.clip == clip)) ++count;
    }
    return count;
}

const AudioRecord* AudioLog::Last(AudioAction action) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        // Points into the log's own vector, so adding to or clearing the log can invalidate it.
        if (it->action == action) return &*it;
    }
    return nullptr;
}

}  // namespace engine
