// SPDX-License-Identifier: GPL-3.0-or-later
// quorbel-solve from the command line: what it accepts, what it refuses and
// how it says so, and a table it cannot use named with --table refused at
// once whatever the file (each run under a timeout, so a hang fails).

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // The solve helper leaves this at -1 when the pipe could not be opened or the command did not
    // exit normally.
    int status = -1; // the exit status; 124 when the timeout stopped it
    std::string output; // standard output and standard error
};

Outcome solve(const std::string& arguments) {
    // QUORBEL_SOLVE joins the surrounding literals as a string, and the arguments go to the shell
    // as written, so the cases quote what holds spaces. Standard error is merged into the output.
    const std::string command = "timeout 20 " QUORBEL_SOLVE " " + arguments + " 2>&1";
    Outcome r;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) r.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // The exit code is taken only when the command exited normally; any other end gives -1.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(SolveCommand, TheHelpsExampleIsAccepted) {
    const Outcome help = solve("--help");
    ASSERT_EQ(help.status, 0) << help.output;
    std::smatch example;
    // Captures the first "Name=value" found between "e.g. " and a semicolon in the help, and that
    // example is then given to --card.
    ASSERT_TRUE(std::regex_search(help.output, example, std::regex("e\\.g\\. ([A-Za-z]+=[^;\\s]+);")))
        << help.output;
    const Outcome r = solve("--card " + example[1].str());
    EXPECT_EQ(r.status, 0) << example[1] << ": " << r.output;
}

TEST(SolveCommand, ArgumentsAreCheckedAndEveryMistakeIsNamed) {
    struct Case {
        const char* arguments;
        int status;
        const char* says; // part of the output
    };
    // Usage mistakes exit with 2 and name the mistake; each says text only has to appear somewhere
    // in the output.
    const Case cases[] = {
        {"--card 'one=3, SIX=18 ,fullhouse=25'", 0, "Points so far: 46"},
        {"--card Sixes=18", 2,
         "no category is called 'Sixes'; the categories are One Two Three Four Five Six ThreeofKind FourofKind "
         "FullHouse SmallStraight LargeStraight Quorbel Chance"},
        {"--card One=7,Two=0", 2, "One cannot hold 7: it holds 0, 1, 2, 3, 4, 5\n"},
        {"--card Six=7", 2, "Six cannot hold 7: it holds 0, 6, 12, 18, 24, 30\n"},
        {"--card FullHouse=24", 2, "FullHouse cannot hold 24: it holds 0, 25\n"},
        {"--card LargeStraight=1", 2, "LargeStraight cannot hold 1: it holds 0, 40\n"},
        {"--card SmallStraight=40", 2, "SmallStraight cannot hold 40: it holds 0, 30\n"},
        {"--card Chance=3", 2, "Chance cannot hold 3: it holds 5, 6, 7,"},
        {"--card Chance=100", 2, "Chance cannot hold 100: it holds 5, 6, 7,"},
        {"--card ThreeofKind=4", 2, "ThreeofKind cannot hold 4: it holds 0, 5, 6,"},
        {"--card Quorbel=60", 2, "Quorbel cannot hold 60: it holds 0, 50, 150, 250"},
        {"--card One=3,one=2", 2, "One is given twice"},
        {"--rolls-left 1", 2, "--rolls-left goes with --dice"},
        {"--seed 3", 2, "--seed goes with --simulate"},
        {"--player strong", 2, "--player goes with --simulate"},
        {"--simulate 0", 2, "--simulate takes a number of games from 1 up"},
        {"--dice 35566 --rolls-left 2", 0, "Dice 35566, 2 rolls left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome r = solve(c.arguments);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST(SolveCommand, TheDistanceFromTheSolvedValueIsTheBestPlaysOnly) {
    // Without --player or --temperature the play is the best play, and only that play reports its
    // distance from the solved value in standard errors; the three other kinds of play must print
    // a mean without it.
    const Outcome optimal = solve("--simulate 200 --seed 3");
    EXPECT_EQ(optimal.status, 0) << optimal.output;
    EXPECT_NE(optimal.output.find("standard errors from it"), std::string::npos) << optimal.output;
    for (const char* other : {"--player strong", "--player greedy", "--temperature 2"}) {
        const Outcome r = solve(std::string("--simulate 200 --seed 3 ") + other);
        EXPECT_EQ(r.status, 0) << other << ": " << r.output;
        EXPECT_EQ(r.output.find("standard errors"), std::string::npos) << other << ": " << r.output;
        EXPECT_NE(r.output.find("Mean: "), std::string::npos) << other << ": " << r.output;
    }
}

TEST(SolveCommand, ATableThatCannotBeUsedIsRefusedAtOnce) {
    const fs::path dir = fs::temp_directory_path() / ("quorbel-solve-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string fifo = (dir / "fifo.table").string();
    // Opening a FIFO for reading waits for a writer, so a run that blocks on it is ended by the
    // 20-second timeout and fails with status 124 instead of 1.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.table");
    const std::string unreadable = (dir / "unreadable.table").string();
    std::ofstream(unreadable) << "secret";
    fs::permissions(unreadable, fs::perms::none);
    const std::string truncated = (dir / "truncated.table").string();
    {
        // The first 4096 bytes of the table built for the tests, written out as a table that has
        // been cut short.
        std::ifstream built(QUORBEL_STRATEGY_TABLE, std::ios::binary);
        std::string half(4096, '\0');
        built.read(half.data(), static_cast<std::streamsize>(half.size()));
        std::ofstream(truncated, std::ios::binary) << half;
    }
    for (const std::string& path : {fifo, (dir / "folder.table").string(), std::string("/dev/zero"), unreadable,
                                    truncated, (dir / "missing.table").string()}) {
        SCOPED_TRACE(path);
        const Outcome r = solve("--table " + path);
        EXPECT_EQ(r.status, 1) << r.output;
        // rfind with a start position of 0 only matches at the very beginning, so this checks that
        // the output starts with the program's name.
        EXPECT_EQ(r.output.rfind("quorbel-solve: ", 0), 0u) << r.output;
        EXPECT_NE(r.output.find(path), std::string::npos) << r.output;
        // No "Solving" in the output: the table is refused before any solving begins.
        EXPECT_EQ(r.output.find("Solving"), std::string::npos) << r.output;
    }
    fs::remove_all(dir);
}

} // namespace
