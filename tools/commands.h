#pragma once

#include "tools/driver.h"

namespace tools {

/// Runs one line of the driver's language (docs/driver.md). The answer always has "ok", and
/// "error" when that is false.
engine::Json runCommand(Driver& driver, std::string_view line);

}  // namespace tools
