/*
 * Starts real child processes and checks how their end is reported, then checks how a program's
 * path is found. A result first says whether the program ran at all; the exit status and signal
 * describe a run, and the system error tells why there was none. The lookup tests pass their
 * search path as an argument, so the environment of the test process stays as it is. The shell and
 * the small standard programs of a Unix system must be installed.
 */
#include "platform/ProcessSpawn.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "TempDir.h"

namespace tavrok {
namespace {

TEST(SpawnProgram, ReportsTheExitStatusOfAProgramThatRan) {
    EXPECT_EQ(SpawnProgram({"true"}), (SpawnResult{SpawnOutcome::Ran, 0}));
    EXPECT_EQ(SpawnProgram({"false"}), (SpawnResult{SpawnOutcome::Ran, 1}));
    EXPECT_EQ(SpawnProgram({"sh", "-c", "exit 42"}), (SpawnResult{SpawnOutcome::Ran, 42}));
}

TEST(SpawnProgram, AProgramThatCannotStartIsNotAProgramThatFailed) {
    EXPECT_EQ(SpawnProgram({"tavrok-no-such-program-here"}).Outcome, SpawnOutcome::CouldNotStart);
    EXPECT_EQ(SpawnProgram({"/nonexistent/qbsp"}).Outcome, SpawnOutcome::CouldNotStart);
    // An empty list has no first element to name a program, and must still give a result.
    EXPECT_EQ(SpawnProgram({}).Outcome, SpawnOutcome::CouldNotStart);
    EXPECT_EQ(SpawnProgram({""}).Outcome, SpawnOutcome::CouldNotStart);
    // A file that is not executable.
    const test::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // spawn. A file made this way gets no execute permission.
    std::ofstream(dir.Path() / "plain") << "not a program\n";
    EXPECT_EQ(SpawnProgram({(dir.Path() / "plain").string()}).Outcome, SpawnOutcome::CouldNotStart);
}

TEST(SpawnProgram, ArgumentsReachTheProgramUnchangedWithoutAShell) {
    const test::TempDir dir;
    // With sh -c the first argument after the script becomes $0. The output path goes there, which
    // leaves "$@" with just the four arguments under test.
    const std::string out = (dir.Path() / "args").string();
    // The script writes each argument on its own line; nothing is split or expanded.
    const std::vector<std::string> argv = {
        "sh", "-c", "printf '%s\\n' \"$@\" > \"$0\"", out, "my level.lev", "$HOME", "a;b|c", "*"};
    ASSERT_EQ(SpawnProgram(argv), (SpawnResult{SpawnOutcome::Ran, 0}));
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"my level.lev", "$HOME", "a;b|c", "*"}));
}

TEST(SpawnProgram, AProgramEndedByASignalReportsItLikeAShell) {
    // $$ is the shell's own process id, so the child ends itself. SIGTERM is 15, which gives
    // status 143 and the signal in the third member.
    EXPECT_EQ(SpawnProgram({"sh", "-c", "kill -TERM $$"}),
              (SpawnResult{SpawnOutcome::Ran, 128 + 15, 15}));
    EXPECT_EQ(SpawnProgram({"sh", "-c", "exit 143"}), (SpawnResult{SpawnOutcome::Ran, 143, 0}))
        << "an exit status of 143 is not a signal";
}

TEST(SpawnProgram, RunsTheChildInItsWorkingDirectoryAndLeavesOursAlone) {
    const test::TempDir dir;
    const auto before = std::filesystem::current_path();
    // The space, semicolon and dollar sign would break the name if it were pasted into a shell
    // command.
    const std::string odd = (dir.Path() / "game dir;$x").string();
    std::filesystem::create_directory(odd);
    ASSERT_EQ(SpawnProgram({"sh", "-c", "pwd > here"}, odd), (SpawnResult{SpawnOutcome::Ran, 0}));
    EXPECT_EQ(std::filesystem::current_path(), before);
    std::ifstream in(std::filesystem::path(odd) / "here");
    std::string line;
    std::getline(in, line);
    // A temporary directory may lie behind a symbolic link, so the expected path is resolved
    // before comparing.
    EXPECT_EQ(std::filesystem::path(line), std::filesystem::canonical(odd));

    const SpawnResult missing = SpawnProgram({"sh", "-c", "exit 0"}, odd + "/none");
    EXPECT_EQ(missing.Outcome, SpawnOutcome::CouldNotStart);
    // A missing directory and a missing program give the same error number, so Error alone does
    // not tell them apart.
    EXPECT_EQ(missing.Error, ENOENT);
    EXPECT_EQ(SpawnProgram({"tavrok-no-such-program-here"}).Error, ENOENT);
}

// The stream is closed before the permissions are set and before anyone runs the script; Linux
// refuses to execute a file that is still open for writing.
void MakeExecutable(const std::filesystem::path& path) {
    std::ofstream(path) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(FindProgram, LooksBesideTheExecutableFirstThenOnPath) {
    const test::TempDir dir;
    const auto exeDir = dir.Path() / "bin";
    const auto pathA = dir.Path() / "a";
    const auto pathB = dir.Path() / "b";
    for (const auto& d : {exeDir, pathA, pathB}) {
        std::filesystem::create_directory(d);
    }
    MakeExecutable(exeDir / "gridbake");
    MakeExecutable(pathA / "gridbake");
    MakeExecutable(pathB / "setup");
    std::ofstream(pathA / "setup") << "not executable";
    const std::string path = pathA.string() + ":" + pathB.string();

    EXPECT_EQ(FindProgramIn("gridbake", exeDir.string(), path), (exeDir / "gridbake").string());
    // An empty executable directory is skipped, and the search path decides.
    EXPECT_EQ(FindProgramIn("gridbake", "", path), (pathA / "gridbake").string());
    EXPECT_EQ(FindProgramIn("setup", exeDir.string(), path), (pathB / "setup").string())
        << "a file that cannot be run is passed over";
    EXPECT_EQ(FindProgramIn("quake", exeDir.string(), path), std::nullopt);
    EXPECT_EQ(FindProgramIn("", exeDir.string(), path), std::nullopt);
    // A name with a slash is taken as a path, so it is found with both search places empty.
    EXPECT_EQ(FindProgramIn((pathB / "setup").string(), "", ""), (pathB / "setup").string());
    // Directories normally carry execute permission too, so a test of that bit alone would accept
    // this one.
    EXPECT_EQ(FindProgramIn(pathA.string(), "", ""), std::nullopt)
        << "a directory is not a program";
}

TEST(FindProgram, FindsSystemProgramsAndKnowsItsOwnExecutable) {
    const std::string self = RunningExecutablePath();
    // This ties the test to the name of its binary: renaming the build target breaks it.
    EXPECT_EQ(std::filesystem::path(self).filename(), "platform_tests");
    EXPECT_EQ(FindProgram("platform_tests"), self) << "found beside the running executable";
    const std::optional<std::string> sh = FindProgram("sh");
    ASSERT_TRUE(sh);
    EXPECT_EQ(SpawnProgram({*sh, "-c", "exit 0"}).Outcome, SpawnOutcome::Ran);
}

}  // namespace
}  // namespace tavrok
