// The engine logs a line per search; the tests keep standard error quiet.
#include <gtest/gtest.h>

#include "chess/rules/ChessLog.h"

namespace {

class QuietChessLog : public ::testing::Environment {
public:
    void SetUp() override {
        chess::ChessLog::setSink([](std::string_view) {});
    }
};

const auto* const kQuiet = ::testing::AddGlobalTestEnvironment(new QuietChessLog);

}  // namespace
