/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its owner.
 */
#include "tools/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace tools {
namespace {

std::filesystem::path makeFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velocrest-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(makeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace tools
