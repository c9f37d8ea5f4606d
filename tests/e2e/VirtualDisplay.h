#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/SpawnedProgram.h"

namespace vestique_test {

// An X server on a virtual screen (Xvfb) for a window test, on the first free display number;
// stopped when this goes.
class VirtualDisplay {
public:
    // Whether Xvfb, xdotool and xwd are on PATH.
    static bool ToolsInstalled();

    explicit VirtualDisplay(const std::filesystem::path& logFolder);
    bool Running() const { return server_ != nullptr; }
    // ":N", for DISPLAY.
    const std::string& Name() const { return name_; }
    // Runs an X client command line (xdotool, xwd) on this display; true when it exits 0.
    bool Run(const std::string& command) const;

private:
    std::unique_ptr<SpawnedProgram> server_;
    std::string name_;
};

}  // namespace vestique_test
