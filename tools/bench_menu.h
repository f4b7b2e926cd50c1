#pragma once

namespace tools {

/// Prints the time from the launch to the home screen, and from a press of the garage's arrow to
/// the next bike on show.
void benchMenu();

}  // namespace tools
