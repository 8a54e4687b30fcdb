/*
 * Kills a process in the middle of saving preferences and checks that the file left behind is one
 * whole save. A forked child saves numbered generations without end and sends one byte through a
 * pipe after each; the parent watches the folder, kills the child after a chosen number of
 * changes, then reopens the store. The generation found is compared with the bytes received, so
 * both torn files and lost saves are caught. The folder carries over from round to round, and each
 * child continues from the last saved generation.
 */
#include "runtime/store/PreferenceStore.h"

#include "StoreTestSupport.h"
#include "../support/FolderChanges.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rt {
namespace {

using test::kFolderChanges;
using test::LogCapture;
using test::TempFolder;
using test::waitForChanges;
using ::testing::IsEmpty;

// Every save writes one generation: all keys carry values derived from it, so a
// file that mixes two saves, or holds only part of one, is caught.
constexpr int kKeys = 300;

std::string keyName(int key) {
    std::string name = "k";
    name += std::to_string(key);
    return name;
}

std::string valueFor(int generation, int key) {
    // The letter moves with both numbers and the generation is appended: generation 3, key 25
    // gives 28 % 26 = 2, so 400 times "c" and then "3". Neighbouring generations therefore differ
    // in every key.
    return std::string(400, static_cast<char>('a' + (generation + key) % 26)) + std::to_string(generation);
}

void writeGeneration(PreferenceStore& store, int generation) {
    store.setInt("generation", generation);
    for (int key = 0; key < kKeys; ++key) store.setString(keyName(key), valueFor(generation, key));
    store.setFloat("half", static_cast<float>(generation) + 0.5f);
}

// Runs in the forked child until it is killed: saves one generation after another
// and reports each finished save through the pipe.
[[noreturn]] void writeForever(const std::string& folder, int fd) {
    PreferenceStore store(folder);
    for (int generation = store.getInt("generation") + 1;; ++generation) {
        writeGeneration(store, generation);
        // Leaves without running destructors or exit handlers, which in a forked child would act
        // on state copied from the test process.
        if (!store.save()) ::_exit(2);
        char saved = 1;
        // Sent only after the save has returned, so each byte stands for a save that must survive
        // the kill.
        if (::write(fd, &saved, 1) != 1) ::_exit(3);
    }
}

// Reopens the store, checks that all values belong to the generation it names, and returns that
// generation.
int expectConsistent(const std::string& folder) {
    LogCapture log;
    PreferenceStore store(folder);
    EXPECT_THAT(log.errors(), IsEmpty()) << "the file was torn";
    // The default of -1 matches no written generation, so a missing key cannot pass for generation
    // 0.
    const int generation = store.getInt("generation", -1);
    for (int key = 0; key < kKeys; ++key) {
        if (store.getString(keyName(key)) != valueFor(generation, key)) {
            ADD_FAILURE() << "key " << key << " does not belong to generation " << generation;
            // One wrong key proves the mix; stopping here avoids hundreds of equal failures.
            break;
        }
    }
    EXPECT_EQ(store.getFloat("half"), static_cast<float>(generation) + 0.5f);
    return generation;
}

TEST(PreferenceStoreCrashTest, AWriterKilledMidSaveLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    {
        PreferenceStore store(folder.path());
        writeGeneration(store, 0);
        ASSERT_TRUE(store.save());
    }
    int lastGeneration = 0;
    // Each round lets one more folder change happen before the kill, which moves the kill through
    // the steps of a save and on into later saves.
    for (int changes = 1; changes <= 24; ++changes) {
        int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        // The watch is in place before the fork, so the child's first change cannot be missed.
        ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), kFolderChanges), 0);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);

        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            writeForever(folder.path(), fds[1]);
        }
        ::close(fds[1]);
        waitForChanges(watch, fds[0], changes);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(watch);
        // The child has to die from the signal. An exit by itself would mean a failed save or pipe
        // write, and the round would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        int acknowledged = 0;
        // The child is dead and the parent has closed its own write end, so reading ends once the
        // buffered bytes are used up.
        char saved;
        while (::read(fds[0], &saved, 1) == 1) ++acknowledged;
        ::close(fds[0]);

        const int generation = expectConsistent(folder.path());
        EXPECT_GE(generation, lastGeneration + acknowledged) << "a finished save was lost";
        // The kill can fall between a finished save and its byte, so one unreported save is
        // allowed. From generation 5 with 2 bytes read, both 7 and 8 are right.
        EXPECT_LE(generation, lastGeneration + acknowledged + 1);
        lastGeneration = generation;
    }
}

}  // namespace
}  // namespace rt
