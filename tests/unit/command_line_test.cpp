// How the command line is read before anything of the window starts.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace orvanel::test {
namespace {

// The program name is put in front of the arguments so that they have the argc/argv layout
// ReadCommandLine reads, where the first argument is skipped.
StartRequest Read(std::vector<const char*> args) {
    args.insert(args.begin(), "orvanel");
    return ReadCommandLine(static_cast<int>(args.size()), args.data());
}

// Each case gives the arguments and the request expected back. A lone word that is not an option
// is the profile to open, even if it contains "-". A batch command is recognised only as the first
// argument. Anything else starting with "-", even "-" alone, is misuse with a message naming it.
// Help and version must stand alone, and only one profile may be given.
TEST(CommandLineTest, EachFormIsKnownByItsArguments) {
    const struct {
        std::vector<const char*> args;
        StartRequest expected;
    } cases[] = {
        {{}, {StartMode::Window, {}, {}}},
        {{"bowl.lum"}, {StartMode::Window, "bowl.lum", {}}},
        {{"./-odd name.lum"}, {StartMode::Window, "./-odd name.lum", {}}},
        {{"--help"}, {StartMode::Help, {}, {}}},
        {{"-h"}, {StartMode::Help, {}, {}}},
        {{"--version"}, {StartMode::Version, {}, {}}},
        // A batch command goes to the batch mode whatever follows: it has its
        // own usage errors.
        {{"--info", "a.lum"}, {StartMode::Batch, {}, {}}},
        {{"--export-stl"}, {StartMode::Batch, {}, {}}},
        {{"--measure", "a.lum", "--wall", "4"}, {StartMode::Batch, {}, {}}},
        {{"--cut-list"}, {StartMode::Batch, {}, {}}},
        {{"--bogus"}, {StartMode::Misuse, {}, "unknown option --bogus"}},
        {{"bowl.lum", "--display=:1"}, {StartMode::Misuse, {}, "unknown option --display=:1"}},
        {{"-"}, {StartMode::Misuse, {}, "unknown option -"}},
        {{"--help", "--info"}, {StartMode::Misuse, {}, "--help takes nothing after it"}},
        {{"a.lum", "b.lum"}, {StartMode::Misuse, {}, "the window opens one profile"}},
        // The batch commands are known only in the first place.
        {{"a.lum", "--info"}, {StartMode::Misuse, {}, "unknown option --info"}},
    };
    for (const auto& c : cases) {
        const StartRequest r = Read(c.args);
        // The message shows the first argument, or "(none)", and then the mode, profile and
        // problem that came back, so a failing case can be picked out.
        EXPECT_EQ(r, c.expected) << (c.args.empty() ? "(none)" : c.args.front()) << " -> "
                                 << static_cast<int>(r.mode) << " " << r.profile << " "
                                 << r.problem;
    }
}

// rfind(..., 0) == 0 checks that the help starts with the window's usage line. Every later
// fragment must appear somewhere in the text, so each command's options are kept as one unbroken
// string.
TEST(CommandLineTest, HelpNamesTheWindowAndEveryCommandWithItsOptions) {
    const std::string help = HelpText();
    EXPECT_EQ(help.rfind("usage: orvanel [PROFILE.lum]\n", 0), 0u);
    for (const char* part :
         {"orvanel --info PROFILE.lum\n", "--export-pov OUT PROFILE.lum",
          "--normalised | --proportional-factor N", "--export-vrml OUT PROFILE.lum",
          "--smoothing-angle DEG", "--hole-radius N", "--flip-normals", "--shininess F",
          "--transparency F", "--diffuse RRGGBB", "--emissive RRGGBB", "--specular RRGGBB",
          "--export-stl OUT PROFILE.lum [--sections N] [--steps N] [--ascii]",
          "--export-svg OUT PROFILE.lum [--steps N] [--mirror]",
          "--export-dxf OUT PROFILE.lum [--steps N] [--mirror]",
          "--export-template OUT.pdf PROFILE.lum [--paper a4|letter] [--mirror]",
          "orvanel --help | --version\n", "Exit status: 0"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    for (const char* part : {"--measure PROFILE.lum [--wall MM] [--base MM] [--density G_PER_CM3]",
                             "[--shrinkage PCT] [--unit-size MM]",
                             "--cut-list PROFILE.lum --ring-height MM [--segments N] [--wall MM]",
                             "[--base MM] [--margin MM] [--kerf MM] [--unit-size MM]"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // Each command is told of below the usage, at the start of its line.
    const std::string told = help.substr(help.find("\n\n"));
    for (const char* command :
         {"--info", "--export-pov", "--export-vrml", "--export-stl", "--export-svg", "--export-dxf",
          "--export-template", "--measure", "--cut-list"}) {
        // Each command must start a line, indented two spaces and followed by a space; the space
        // keeps a longer name from matching a shorter one.
        EXPECT_NE(told.find("\n  " + std::string(command) + " "), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace orvanel::test
