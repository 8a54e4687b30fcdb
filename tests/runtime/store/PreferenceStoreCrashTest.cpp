#include "runtime/store/PreferenceStore.h"

#include "StoreTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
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

// A moment of the save, seen by watching the folder: the temporary file created,
// written, closed, or renamed over the old one.
struct KillPoint {
    std::uint32_t event;
    const char* file;
};

constexpr KillPoint kKillPoints[] = {
    {IN_CREATE, "preferences.tmp"},
    {IN_MODIFY, "preferences.tmp"},
    {IN_CLOSE_WRITE, "preferences.tmp"},
    {IN_MOVED_TO, "preferences"},
};

// Blocks until the watched folder has seen `point` `times` times.
void waitFor(int watch, const KillPoint& point, int times) {
    alignas(inotify_event) char buffer[4096];
    int seen = 0;
    while (seen < times) {
        ssize_t n = ::read(watch, buffer, sizeof buffer);
        if (n <= 0) return;
        for (char* p = buffer; p < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(p);
            if ((event->mask & point.event) && event->len > 0 && std::string(event->name) == point.file) ++seen;
            p += sizeof(inotify_event) + event->len;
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
    for (int round = 0; round < 16; ++round) {
        const KillPoint& point = kKillPoints[round % 4];
        const int times = 1 + round / 4;
        int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO), 0);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);

        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            writeForever(folder.path(), fds[1]);
        }
        ::close(fds[1]);
        waitFor(watch, point, times);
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
