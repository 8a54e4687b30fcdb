// Replays every kept input of each fuzz target: the seeds the fuzzer starts
// from, and in found/ the inputs that once crashed a reader or broke a check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace fuzz {
namespace {

// Ties a target to its inputs: the name is the folder looked for under seeds/ and found/, and also
// the suffix of the test's name.
struct Case {
    const char* name;
    Target target;
};

std::vector<std::filesystem::path> inputsOf(const std::string& name) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"seeds", "found"}) {
        const std::filesystem::path folder = std::filesystem::path(FUZZ_INPUTS) / kind / name;
        // A target may have no folder of one kind, for example nothing in found/ yet. Skipping it
        // here matters because directory_iterator throws on a missing folder.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    }
    return files;
}

class FuzzReplayTest : public ::testing::TestWithParam<Case> {};

TEST_P(FuzzReplayTest, EveryKeptInputIsReadWithoutAFault) {
    const std::vector<std::filesystem::path> files = inputsOf(GetParam().name);
    // With no files the loop below would run nothing and the test would pass, so an empty list
    // counts as a failure.
    EXPECT_FALSE(files.empty()) << "no seeds for " << GetParam().name;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        // Binary mode hands the target the exact bytes of the file, with no line-end translation.
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses round the first argument keep this from being parsed as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A target returns 0 even for input it refuses; a broken check aborts the whole test
        // program instead of failing this expectation.
        EXPECT_EQ(GetParam().target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest,
                         ::testing::Values(Case{"fen_moves", fenWithMoves}, Case{"notation", notation},
                                           Case{"engine_commands", engineCommands},
                                           Case{"preference_file", preferenceFile}, Case{"xml", xmlDocument},
                                           Case{"level_settings", levelSettings},
                                           Case{"server_settings", serverSettings},
                                           Case{"operator_settings", operatorSettings}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fuzz
