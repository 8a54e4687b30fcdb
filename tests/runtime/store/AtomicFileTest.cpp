/*
 * Checks the hook that runs after a successful atomic file write, both directly and through a
 * preference store. The fixture installs a hook that reads the file back at the moment it is
 * called, so the records show what was on disk then and not just that a call was made. The hook is
 * shared by all writers in the process and has to be removed after each test.
 */
#include "runtime/store/AtomicFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store/PreferenceStore.h"
#include "StoreTestSupport.h"

namespace rt {
namespace {

class AtomicFileAfterWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        AtomicFile::setAfterWrite([this](const std::string& path) { written.push_back(path + "=" + test::readFile(path)); });
    }
    // The hook captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { AtomicFile::setAfterWrite({}); }

    test::TempFolder folder;
    std::vector<std::string> written;  // each path with what it held when the hook ran
};

TEST_F(AtomicFileAfterWriteTest, RunsOnceTheNewContentsAreInPlace) {
    const std::string path = folder.file("data");
    ASSERT_EQ(AtomicFile::write(path, "one"), "");
    ASSERT_EQ(AtomicFile::write(path, "two"), "");
    EXPECT_EQ(written, (std::vector<std::string>{path + "=one", path + "=two"}));
}

TEST_F(AtomicFileAfterWriteTest, DoesNotRunWhenTheWriteFails) {
    // The parent folder does not exist. A failed write returns its error text, while success
    // returns an empty string.
    EXPECT_NE(AtomicFile::write(folder.file("missing-folder/data"), "lost"), "");
    EXPECT_TRUE(written.empty());
}

TEST_F(AtomicFileAfterWriteTest, EveryPreferenceSaveReachesIt) {
    PreferenceStore store(folder.path());
    store.setInt("moves", 1);
    ASSERT_TRUE(store.save());
    store.setInt("moves", 2);
    ASSERT_TRUE(store.save());
    ASSERT_EQ(written.size(), 2u);
    // The second record must already hold the second value, which rules out a hook that runs
    // before the new file is in place.
    EXPECT_NE(written[1].find("moves\t2"), std::string::npos) << written[1];
}

}  // namespace
}  // namespace rt
