/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vestique_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vestique-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace vestique_test
