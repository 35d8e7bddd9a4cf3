// A game killed at any moment, mid-write or mid-save, keeps its last completed save whole.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/settings_store.h"
#include "storage_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using velkor_test::TempDir;

constexpr int kRounds = 50;
constexpr int kBatch = 25;

std::vector<std::string> BatchKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kBatch; ++i)
        keys.push_back("velkor_batch" + std::to_string(i));
    return keys;
}

// The child: saves batch after batch, each holding one number, and reports every completed save
// on `report`. Runs until it is killed; leaves early with a nonzero status only when something is
// wrong.
[[noreturn]] void SaveForever(const fs::path& file, int report) {
    const std::vector<std::string> keys = BatchKeys();
    auto store = SettingsStore::Open(file);
    if (!store->IsPersistent() || !store->SetAsideFile().empty()) ::_exit(3);
    std::int32_t n = store->GetInt(keys[0]);
    for (;;) {
        ++n;
        for (const std::string& key : keys)
            store->SetInt(key, n);
        store->SetString("velkor_batchText", std::to_string(n));
        store->SetFloat("velkor_batchFloat", static_cast<float>(n));
        store->Save();
        if (::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
    }
}

// Reads one report, waiting at most a few seconds. False at end of stream or on timeout.
bool ReadReport(int fd, std::int32_t& n, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return false;
    return ::read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n);
}

TEST(SettingsCrash, KilledWriterKeepsItsLastCompletedSave) {
    TempDir dir;
    const fs::path file = dir / "settings.db";
    const std::vector<std::string> keys = BatchKeys();
    std::int32_t reported = 0;  // the last save any child reported complete

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(file, fds[1]);
        }
        ::close(fds[1]);

        // Let it complete one to three saves, then kill it somewhere in the next ones: the
        // delays sweep across the batch of writes and the save's commit and sync.
        const int wanted = 1 + round % 3;
        bool alive = true;
        for (int got = 0; got < wanted && alive; ++got)
            alive = ReadReport(fds[0], reported, 10000);
        if (alive) ::usleep(static_cast<useconds_t>((round * 397) % 2500));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        for (std::int32_t n; ReadReport(fds[0], n, 0);)
            reported = n;
        ::close(fds[0]);
        ASSERT_TRUE(alive && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, status " << status;

        // Every third round the next writer recovers the killed one's file itself.
        if (round % 3 == 2) continue;
        auto store = SettingsStore::Open(file);
        ASSERT_TRUE(store->SetAsideFile().empty());
        const std::int32_t saved = store->GetInt(keys[0]);
        // The last reported save, or the one after it when it committed just before the kill.
        EXPECT_GE(saved, reported);
        EXPECT_LE(saved, reported + 1);
        // One save is one transaction: never part of a batch.
        for (const std::string& key : keys)
            ASSERT_EQ(store->GetInt(key), saved) << key;
        EXPECT_EQ(store->GetString("velkor_batchText"), std::to_string(saved));
        EXPECT_EQ(store->GetFloat("velkor_batchFloat"), static_cast<float>(saved));
    }
    EXPECT_GT(reported, kRounds);
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
    }
}

}  // namespace
