// The program as it is started: every command-line form runs here, in an
// executable linked with the core alone, so that the batch mode loads none of
// the window's libraries (wx, GTK, OpenGL) and starts in a few milliseconds.
// The window form becomes the window program that sits beside this one; it
// gets the command line as it came, its own name included.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/start.h"

int main(int argc, char** argv) {
    const orvanel::StartRequest request = orvanel::ReadCommandLine(argc, argv);
    if (const auto status = orvanel::RunWithoutWindow(request, argc, argv)) return *status;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path window = self.parent_path() / "orvanel-window";
    if (!ec) execv(window.c_str(), argv);
    const int error = ec ? ec.value() : errno;
    std::cerr << "orvanel: cannot start the window program " << window.string() << '\n'
              << std::strerror(error) << '\n';
    return 127;
}
