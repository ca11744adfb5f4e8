// What both executables do with a command line before any window: the usage,
// the version, a refusal and the batch commands, all without a display.
#pragma once

#include <optional>

#include "app/command_line.h"

namespace orvanel {

// Runs every form but the window and returns the exit status; nothing for the
// window form.
std::optional<int> RunWithoutWindow(const StartRequest& request, int argc, char** argv);

}  // namespace orvanel
