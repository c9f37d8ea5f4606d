#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioRecord.h"

namespace engine {

// What the engine played, in order, for tests and for a person reading a run.
class AudioLog {
public:
    void Add(AudioRecord record) { records_.push_back(std::move(record)); }
    const std::vector<AudioRecord>& Records() const { return records_; }
    void Clear() { records_.clear(); }
    // Records of the action, of the clip when one is named.
    int Count(AudioAction action, const std::string& clip = {}) const;
    // The last record of the action, or null.
    const AudioRecord* Last(AudioAction action) const;

private:
    std::vector<AudioRecord> records_;
};

}  // namespace engine
