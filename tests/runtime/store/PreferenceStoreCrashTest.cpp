#include "runtime/store/PreferenceStore.h"

#include "StoreTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rt {
namespace {

using test::LogCapture;
using test::TempFolder;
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
        if (!store.save()) ::_exit(2);
        char saved = 1;
        if (::write(fd, &saved, 1) != 1) ::_exit(3);
    }
}

int expectConsistent(const std::string& folder) {
    LogCapture log;
    PreferenceStore store(folder);
    EXPECT_THAT(log.errors(), IsEmpty()) << "the file was torn";
    const int generation = store.getInt("generation", -1);
    for (int key = 0; key < kKeys; ++key) {
        if (store.getString(keyName(key)) != valueFor(generation, key)) {
            ADD_FAILURE() << "key " << key << " does not belong to generation " << generation;
            break;
        }
    }
    EXPECT_EQ(store.getFloat("half"), static_cast<float>(generation) + 0.5f);
    return generation;
}

constexpr std::uint32_t kFolderChanges = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE;

// Blocks until the folder has seen `count` changes of any file, or the writer died.
// Counting changes instead of waiting a time puts the kill at every step of a save:
// creating, writing, closing and renaming files.
void waitForChanges(int watch, int writerPipe, int count) {
    alignas(inotify_event) char buffer[4096];
    int seen = 0;
    while (seen < count) {
        pollfd fds[2] = {{watch, POLLIN, 0}, {writerPipe, 0, 0}};
        if (::poll(fds, 2, -1) < 0) return;
        if (fds[1].revents & (POLLHUP | POLLERR)) return;
        if (!(fds[0].revents & POLLIN)) continue;
        ssize_t n = ::read(watch, buffer, sizeof buffer);
        if (n <= 0) return;
        for (char* p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len) {
            ++seen;
        }
    }
}

TEST(PreferenceStoreCrashTest, AWriterKilledMidSaveLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    {
        PreferenceStore store(folder.path());
        writeGeneration(store, 0);
        ASSERT_TRUE(store.save());
    }
    int lastGeneration = 0;
    for (int changes = 1; changes <= 24; ++changes) {
        int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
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
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        int acknowledged = 0;
        char saved;
        while (::read(fds[0], &saved, 1) == 1) ++acknowledged;
        ::close(fds[0]);

        const int generation = expectConsistent(folder.path());
        EXPECT_GE(generation, lastGeneration + acknowledged) << "a finished save was lost";
        EXPECT_LE(generation, lastGeneration + acknowledged + 1);
        lastGeneration = generation;
    }
}

}  // namespace
}  // namespace rt
