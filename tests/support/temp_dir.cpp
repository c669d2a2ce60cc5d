/*
 * Asks mkdtemp for a uniquely named directory and removes it on destruction.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace TestSupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bagwright-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer.
    char* made = mkdtemp(pattern.data());
    path = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
    // Receives filesystem errors that would otherwise be thrown from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace TestSupport
