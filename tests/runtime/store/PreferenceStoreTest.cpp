/*
 * Checks the preference store from typed reads and writes in memory to the exact text on disk, and
 * its behaviour when files or folders are damaged or missing. Most tests write through one store
 * and read through a second one on the same folder, which shows what was really saved. Saving
 * happens on request, after a delay driven by update, on pause or quit, and on destruction. A file
 * that cannot be accepted is renamed to a numbered copy, one error is logged, and the store starts
 * empty but usable.
 */
#include "runtime/store/PreferenceStore.h"

#include "../support/TestIdentity.h"
#include "StoreTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sys/stat.h>

namespace rt {
namespace {

using test::LogCapture;
using test::readFile;
using test::TempFolder;
using test::writeFile;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Installed for each test, because the identity is shared by the process and one test replaces
    // it with an empty one. The file header, the folder name and the environment variable names
    // checked below depend on it.
    PreferenceStoreTest() { AppIdentity::install(testIdentity()); }
    std::string prefsFile() const { return folder.file(std::string(PreferenceStore::kFileName)); }
    bool fileExists(const std::string& name) const { return std::filesystem::exists(folder.file(name)); }

    TempFolder folder;
};

TEST_F(PreferenceStoreTest, ReadsGiveTheDefaultForMissingKeysAndForOtherTypes) {
    PreferenceStore store(folder.path());
    store.setInt("count", 7);
    store.setFloat("volume", 0.25f);
    store.setString("mode", "PlayerVsEngine");

    EXPECT_EQ(store.getInt("count", -1), 7);
    EXPECT_EQ(store.getFloat("volume", -1.0f), 0.25f);
    EXPECT_EQ(store.getString("mode", "none"), "PlayerVsEngine");

    // The values exist but under another type. Reads do not convert, so an int of 7 asked for as a
    // float gives the caller's default.
    EXPECT_EQ(store.getFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("count", "d"), "d");
    EXPECT_EQ(store.getInt("volume", 3), 3);
    EXPECT_EQ(store.getInt("mode", 4), 4);

    EXPECT_EQ(store.getInt("missing", 9), 9);
    EXPECT_EQ(store.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.getString("missing", "x"), "x");
    EXPECT_EQ(store.getInt("Count", 5), 5) << "keys are case-sensitive";
}

TEST_F(PreferenceStoreTest, SettingAKeyReplacesItsType) {
    PreferenceStore store(folder.path());
    store.setString("showBorder", "1");
    store.setInt("showBorder", 0);
    EXPECT_EQ(store.getInt("showBorder", 1), 0);
    // The key holds one value of one type, so the earlier string must not be readable next to the
    // new int.
    EXPECT_EQ(store.getString("showBorder", "gone"), "gone");
}

TEST_F(PreferenceStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    PreferenceStore store(folder.path());
    store.setInt("a", 1);
    store.setString("b", "");
    EXPECT_TRUE(store.hasKey("a"));
    EXPECT_TRUE(store.hasKey("b")) << "an empty string is still a stored value";
    EXPECT_FALSE(store.hasKey("c"));

    store.deleteKey("a");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("a", 42), 42);

    store.setFloat("c", 1.0f);
    store.deleteAll();
    // Both keys are checked because one was set before the single delete and one after it.
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_FALSE(store.hasKey("c"));
}

TEST_F(PreferenceStoreTest, ValuesSurviveAReopenExactly) {
    // The smallest positive float is easily lost when a number is written as text with too few
    // digits or read back as zero.
    const float tiny = std::numeric_limits<float>::denorm_min();
    // Tab, newline, carriage return and backslash all have a meaning in the line format, so they
    // must be escaped in keys as well as in values.
    const std::string awkwardKey = "key with\ttab\nnewline\\backslash\r";
    // Contains a real newline and also a backslash followed by the letter n. The two must stay
    // distinct after a round trip, and the UTF-8 bytes and the trailing space must survive too.
    const std::string awkwardText = "line1\nline2\t\\n not an escape \xE2\x99\x9E end ";
    {
        PreferenceStore store(folder.path());
        store.setInt("level3wins", 2);
        store.setInt("min", std::numeric_limits<std::int32_t>::min());
        store.setInt("max", std::numeric_limits<std::int32_t>::max());
        store.setFloat("difficultyLevel", 2.9f);
        store.setFloat("tenth", 0.1f);
        store.setFloat("tiny", tiny);
        store.setFloat("negativeZero", -0.0f);
        store.setString("empty", "");
        store.setString(awkwardKey, awkwardText);
        // An empty key is a valid key and must come back like the others.
        store.setString("", "empty key");
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened(folder.path());
    EXPECT_EQ(reopened.getInt("level3wins"), 2);
    EXPECT_EQ(reopened.getInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.getInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.getFloat("difficultyLevel")), std::bit_cast<std::uint32_t>(2.9f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.getFloat("tenth")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.getFloat("tiny")), std::bit_cast<std::uint32_t>(tiny));
    // Compared as bits because -0.0f == 0.0f is true, so an ordinary comparison would miss a lost
    // sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.getFloat("negativeZero")), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_TRUE(reopened.hasKey("empty"));
    EXPECT_EQ(reopened.getString("empty", "default"), "");
    EXPECT_EQ(reopened.getString(awkwardKey), awkwardText);
    EXPECT_EQ(reopened.getString(""), "empty key");
}

TEST_F(PreferenceStoreTest, DeleteAllIsPersistedAndTheNextRunReadsDefaults) {
    {
        PreferenceStore store(folder.path());
        store.setString("GDPR_npa", "pa");
        ASSERT_TRUE(store.save());
        // Clearing a store counts as a change, so the following save must replace the old file
        // with one that has no entries.
        store.deleteAll();
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reopened(folder.path());
    EXPECT_FALSE(reopened.hasKey("GDPR_npa"));
    EXPECT_EQ(reopened.getString("GDPR_npa", "-1"), "-1");
}

TEST_F(PreferenceStoreTest, ClosingAStoreSavesItsChanges) {
    {
        PreferenceStore store(folder.path());
        store.setInt("adcs", 3);
        // Setting a value touches no file, so the one read below can come only from the store
        // being destroyed.
        EXPECT_FALSE(std::filesystem::exists(prefsFile()));
    }
    EXPECT_EQ(PreferenceStore(folder.path()).getInt("adcs"), 3);
}

TEST_F(PreferenceStoreTest, OpeningAndClosingWithoutChangesWritesNothing) {
    { PreferenceStore store(folder.path()); }
    // A store with no changes must not create a file just because it was opened.
    EXPECT_FALSE(std::filesystem::exists(prefsFile()));
}

// The store has no clock of its own; time is what update is given. A change is dated by the update
// before it, and later changes do not push the save back.
TEST_F(PreferenceStoreTest, UpdateSavesOneSecondAfterTheFirstChange) {
    PreferenceStore store(folder.path());
    store.update(10.0);
    store.setInt("adcs", 1);
    store.update(10.5);
    // The first change dates from 10.0, so the save is due at 11.0 even though this one came at
    // 10.5. It is still part of that save.
    store.setInt("adcs", 2);
    store.update(10.9);
    EXPECT_FALSE(std::filesystem::exists(prefsFile())) << "saved before the delay";

    store.update(11.0);
    ASSERT_TRUE(std::filesystem::exists(prefsFile()));
    // The temporary store reads the file while the first store stays open. It makes no changes, so
    // destroying it does not write over anything.
    EXPECT_EQ(PreferenceStore(folder.path()).getInt("adcs"), 2);

    // A new delay starts from the last update at 11.0: nothing is saved at 11.5, and the value is
    // on disk at 12.0.
    store.setInt("adcs", 3);
    store.update(11.5);
    EXPECT_EQ(PreferenceStore(folder.path()).getInt("adcs"), 2);
    store.update(12.0);
    EXPECT_EQ(PreferenceStore(folder.path()).getInt("adcs"), 3);
}

TEST_F(PreferenceStoreTest, PauseAndQuitSave) {
    PreferenceStore store(folder.path());
    store.setString("soundIsOn", "false");
    // Pause saves at once, without waiting for the delay, since the process may not get another
    // frame.
    store.onPause();
    EXPECT_EQ(PreferenceStore(folder.path()).getString("soundIsOn"), "false");
    store.setString("soundIsOn", "true");
    store.onQuit();
    EXPECT_EQ(PreferenceStore(folder.path()).getString("soundIsOn"), "true");
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheChangesAndLogsOnce) {
    const std::string sub = folder.file("sub");
    PreferenceStore store(sub);
    store.setInt("level1plays", 5);
    // Taking the folder away after the store has opened makes the saves fail without harming the
    // values in memory.
    std::filesystem::remove_all(sub);

    LogCapture log;
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.save());
    store.update(5.0);
    // Two failed saves and an update give one message, so a lasting fault does not fill the log as
    // it is retried.
    ASSERT_THAT(log.errors(), SizeIs(1));
    EXPECT_THAT(log.errors()[0], HasSubstr("save failed"));
    EXPECT_EQ(store.getInt("level1plays"), 5);

    std::filesystem::create_directories(sub);
    // The unsaved change is still pending, so a plain update is enough to write it; no new set is
    // needed.
    store.update(6.0);
    EXPECT_EQ(PreferenceStore(sub).getInt("level1plays"), 5) << "retried after the delay once the folder is back";
}

TEST_F(PreferenceStoreTest, TheOutputOfAWriterThatWasCutOffIsIgnored) {
    // Looks like the remains of an earlier writer: a valid header and then a line cut off before
    // its value.
    writeFile(folder.file("preferences.tmp"), "rt-test-preferences 1\ni\tx\t");
    {
        PreferenceStore store(folder.path());
        store.setInt("x", 1);
        ASSERT_TRUE(store.save());
    }
    // The next save reuses or replaces the leftover, and no temporary file stays behind
    // afterwards.
    EXPECT_FALSE(fileExists("preferences.tmp"));
    EXPECT_EQ(PreferenceStore(folder.path()).getInt("x"), 1);
}

TEST_F(PreferenceStoreTest, TheFileIsTheDocumentedTextForm) {
    PreferenceStore store(folder.path());
    store.setString("b", "two\twords");
    store.setInt("a", -3);
    store.setFloat("c", 0.25f);
    ASSERT_TRUE(store.save());
    // Entries come out sorted by key and not in the order they were set. A tab inside a value is
    // written as a backslash and a t, and the last line gives the number of entries, here 3.
    EXPECT_EQ(readFile(prefsFile()),
              "rt-test-preferences 1\n"
              "i\ta\t-3\n"
              "s\tb\ttwo\\twords\n"
              "f\tc\t0.25\n"
              "end\t3\n");
}

struct CorruptCase {
    const char* name;
    // A std::string and not a C string, because one case contains a zero byte.
    std::string contents;
};

// Takes the folder and helpers from the plain fixture and adds the damaged contents as the
// parameter.
class PreferenceStoreCorruptTest : public PreferenceStoreTest,
                                   public ::testing::WithParamInterface<CorruptCase> {};

// Runs once for each damaged file: the bytes must be kept in the copy, no entry may leak into the
// store, and the next save must give a good file again.
TEST_P(PreferenceStoreCorruptTest, IsReportedOnceKeptAsideAndTheStoreStartsEmpty) {
    writeFile(prefsFile(), GetParam().contents);
    LogCapture log;
    PreferenceStore store(folder.path());

    ASSERT_THAT(log.errors(), SizeIs(1));
    EXPECT_THAT(log.errors()[0], HasSubstr("preferences.corrupt-1"));
    // Several cases hold a well-formed entry for "a" before the damage, so this shows that a file
    // is refused as a whole and not read up to the fault.
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("a", 77), 77);
    // The copy must equal the original byte for byte, so nothing is lost for someone who wants to
    // recover it.
    EXPECT_EQ(readFile(folder.file("preferences.corrupt-1")), GetParam().contents);

    store.setInt("a", 2);
    ASSERT_TRUE(store.save());
    // A separate capture, so that the error from the first open is not counted against the
    // reopened file.
    LogCapture quiet;
    EXPECT_EQ(PreferenceStore(folder.path()).getInt("a"), 2);
    EXPECT_THAT(quiet.errors(), IsEmpty());
}

// Each case breaks one rule of the format. 2147483648 is one more than a 32-bit int can hold, the
// count case has one entry but claims 2, and the truncated case lacks the end line. The garbage is
// built with an explicit length of 10 because it starts with a zero byte, which would otherwise
// end the string at once.
INSTANTIATE_TEST_SUITE_P(
    Files, PreferenceStoreCorruptTest,
    ::testing::Values(
        CorruptCase{"Empty", ""},
        CorruptCase{"Garbage", std::string("\x00\xff\x13garbage", 10)},
        CorruptCase{"OtherVersion", "rt-test-preferences 2\nend\t0\n"},
        CorruptCase{"OtherProgram", "demo-preferences 1\nend\t0\n"},
        CorruptCase{"Truncated", "rt-test-preferences 1\ni\ta\t1\n"},
        CorruptCase{"CutMidLine", "rt-test-preferences 1\ni\ta\t1\ni\tb"},
        CorruptCase{"CountMismatch", "rt-test-preferences 1\ni\ta\t1\nend\t2\n"},
        CorruptCase{"TextAfterEnd", "rt-test-preferences 1\nend\t0\ni\ta\t1\n"},
        CorruptCase{"IntOutOfRange", "rt-test-preferences 1\ni\ta\t2147483648\nend\t1\n"},
        CorruptCase{"IntWithText", "rt-test-preferences 1\ni\ta\t12abc\nend\t1\n"},
        CorruptCase{"BadFloat", "rt-test-preferences 1\nf\ta\tone\nend\t1\n"},
        CorruptCase{"BadEscape", "rt-test-preferences 1\ns\ta\tx\\q\nend\t1\n"},
        CorruptCase{"UnknownType", "rt-test-preferences 1\nb\ta\ttrue\nend\t1\n"},
        CorruptCase{"MissingValue", "rt-test-preferences 1\ni\ta\nend\t1\n"},
        CorruptCase{"DuplicateKey", "rt-test-preferences 1\ni\ta\t1\ni\ta\t2\nend\t2\n"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

TEST_F(PreferenceStoreTest, EachCorruptFileGetsItsOwnCopy) {
    LogCapture log;
    writeFile(prefsFile(), "first");
    { PreferenceStore store(folder.path()); }
    writeFile(prefsFile(), "second");
    PreferenceStore store(folder.path());
    // The second bad file takes the next free number and leaves the first copy as it was.
    EXPECT_EQ(readFile(folder.file("preferences.corrupt-1")), "first");
    EXPECT_EQ(readFile(folder.file("preferences.corrupt-2")), "second");
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsReportedAndTheStoreStillWorks) {
    // A directory under the file's name exists but cannot be read as a file. Renaming works for it
    // as well, so it is moved aside like a damaged file and the name becomes free for saving.
    std::filesystem::create_directory(prefsFile());
    LogCapture log;
    PreferenceStore store(folder.path());
    ASSERT_THAT(log.errors(), SizeIs(1));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("preferences.corrupt-1")));
    store.setInt("a", 1);
    EXPECT_TRUE(store.save());
}

TEST_F(PreferenceStoreTest, APipeOrADeviceInPlaceOfTheFileIsRefusedAtOnceAndKeptAside) {
    // Each of these once made the store block for ever or read without end.
    const std::string fifo = folder.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& target : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(target);
        // Frees number 1 again, so each pass finds its copy under the same name. On the first pass
        // there is nothing to remove, which is not an error.
        std::filesystem::remove(folder.file("preferences.corrupt-1"));
        // The link stands where the file should be, so the store has to judge what the link leads
        // to and not the link itself.
        std::filesystem::create_symlink(target, prefsFile());
        LogCapture log;
        PreferenceStore store(folder.path());
        ASSERT_THAT(log.errors(), SizeIs(1));
        EXPECT_THAT(log.errors()[0], HasSubstr("is not a regular file"));
        EXPECT_TRUE(std::filesystem::is_symlink(folder.file("preferences.corrupt-1")));
        // Looks at the name without following links. It proves that the link itself was moved
        // away, which a check that follows it could not tell.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(prefsFile())));
        store.setInt("a", 1);
        EXPECT_TRUE(store.save());
        // Removes the file just saved, since the next pass cannot create its link while the name
        // is taken.
        std::filesystem::remove(prefsFile());
    }
    ::rename(fifo.c_str(), prefsFile().c_str());
    LogCapture log;
    PreferenceStore store(folder.path());
    EXPECT_THAT(log.errors(), SizeIs(1));
    // Here the pipe itself was in place, without a link. Number 1 is still held by the link from
    // the last pass, so this copy gets number 2.
    EXPECT_EQ(std::filesystem::status(folder.file("preferences.corrupt-2")).type(),
              std::filesystem::file_type::fifo);
}

TEST_F(PreferenceStoreTest, AFileLargerThanTheLimitIsTakenForCorrupt) {
    const std::string head = "rt-test-preferences 1\ns\tk\t";
    const std::string tail = "\nend\t1\n";
    // The limit counts the whole file, so the header and the end line are taken off to find the
    // longest value that still fits.
    const std::size_t room = PreferenceStore::kMaxFileBytes - head.size() - tail.size();
    const std::string atLimit = head + std::string(room, 'x') + tail;
    writeFile(prefsFile(), atLimit);
    {
        LogCapture log;
        PreferenceStore store(folder.path());
        EXPECT_THAT(log.errors(), IsEmpty());
        // A file of exactly the limit is accepted and read in full.
        EXPECT_EQ(store.getString("k").size(), room);
    }
    // One byte more than the limit, and otherwise well formed, so size is the only reason to
    // refuse it.
    const std::string overLimit = head + std::string(room + 1, 'x') + tail;
    writeFile(prefsFile(), overLimit);
    LogCapture log;
    PreferenceStore store(folder.path());
    ASSERT_THAT(log.errors(), SizeIs(1));
    EXPECT_THAT(log.errors()[0], HasSubstr("is larger than 4194304 bytes"));
    EXPECT_FALSE(store.hasKey("k"));
    // The copy keeps its full size: it is moved aside and not cut to the limit.
    EXPECT_EQ(std::filesystem::file_size(folder.file("preferences.corrupt-1")), overLimit.size());
}

TEST_F(PreferenceStoreTest, AStoreWithoutAFolderKeepsValuesInMemory) {
    LogCapture log;
    PreferenceStore store("");
    // The missing folder is reported when the store opens; values still work for as long as this
    // store lives.
    EXPECT_THAT(log.errors(), SizeIs(1));
    store.setInt("a", 1);
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_FALSE(store.save());
}

TEST_F(PreferenceStoreTest, TheDataFolderCanBeChosenByEnvironment) {
    // Two levels deep and not created yet, so the save below must make both folders.
    const std::string chosen = folder.file("data/dir");
    ::setenv("RT_TEST_DATA_DIR", chosen.c_str(), 1);
    // The folder from the environment is used exactly as given, with nothing appended.
    EXPECT_EQ(PreferenceStore::defaultFolder(), chosen);
    ::unsetenv("RT_TEST_DATA_DIR");

    PreferenceStore store(chosen);
    store.setInt("a", 1);
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(std::filesystem::exists(chosen + "/preferences")) << "the missing folder is created";
}

TEST_F(PreferenceStoreTest, TheDataFolderIsNamedAfterTheProgramsIdentity) {
    const std::string home = folder.file("home");
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // Read while the variable is set and checked after it is unset, so a failing check cannot
    // leave the variable behind.
    const std::string named = PreferenceStore::defaultFolder();
    ::unsetenv("XDG_DATA_HOME");
    // A search limited to position 0 gives 0 only if the name starts with the chosen home folder.
    EXPECT_EQ(named.rfind(home, 0), 0u) << named;
    EXPECT_THAT(named, HasSubstr("/rt-test"));
}

TEST_F(PreferenceStoreTest, WithoutAnIdentityNothingIsKeptOnDisk) {
    // An empty identity replaces the one from the fixture. The next test's fixture installs the
    // usual one again.
    AppIdentity::install({});
    ::setenv("DATA_DIR", folder.path().c_str(), 1);
    LogCapture log;
    // The variable without a program prefix is set to a usable folder, yet it must not be picked
    // up. The empty result leads to a store that keeps its values in memory.
    EXPECT_EQ(PreferenceStore::defaultFolder(), "");
    ::unsetenv("DATA_DIR");
    EXPECT_THAT(log.errors(), SizeIs(1));
}

}  // namespace
}  // namespace rt
