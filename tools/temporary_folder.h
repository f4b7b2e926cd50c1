#pragma once

#include <filesystem>

namespace tools {

/// A fresh folder that is removed, with all in it, when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path path;
};

}  // namespace tools
