// The driver over descriptors: lines as they arrive from a pipe or a file, one answer line each,
// and an orderly end that saves the store.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/automation.h"

namespace engine {
namespace {

// Feeds the automation loop a whole session as a file and checks the answer lines, the exit status
// and what is left on disk. Run writes the input, opens a game on a settings file in the test's
// own folder, calls RunAutomation on two descriptors and reads the answers back once the game is
// gone. The folder lasts as long as the fixture, so a test can reopen the settings file afterwards
// to see what was saved.
class DriverLoopTest : public ::testing::Test {
protected:
    DriverLoopTest() {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("velkor_automation_loop_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~DriverLoopTest() override { std::filesystem::remove_all(folder_); }

    // Runs the driver on a game saving into the folder, with `input` on its standard input;
    // returns the answer lines.
    std::vector<std::string> Run(const std::string& input, int* status = nullptr) {
        const auto in = folder_ / "in.txt";
        const auto out = folder_ / "out.txt";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the driver opens it.
        std::ofstream(in, std::ios::binary) << input;
        LaunchOptions options;
        options.headless = true;
        options.automation = true;
        {
            Application app(options, SettingsStore::Open(folder_ / "settings.db"));
            app.GetScene().SetBuilders({{0, [](Scene& s) { s.CreateObject("Only"); }}});
            app.GetScene().LoadNow(0);
            const int inFd = open(in.c_str(), O_RDONLY);
            const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int code = RunAutomation(app, inFd, outFd);
            if (status) *status = code;
            close(inFd);
            close(outFd);
            // Read while the app still exists: RunAutomation itself, not the app's destructor, has
            // to have closed the store.
            storeClosed_ = !app.Store().IsPersistent();
        }
        std::ifstream answers(out, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(answers, line);)
            lines.push_back(line);
        return lines;
    }

    static bool IsOk(const std::string& line) {
        return nlohmann::json::parse(line).value("ok", false);
    }

    std::filesystem::path folder_;
    bool storeClosed_ = false;
};

TEST_F(DriverLoopTest, AnswersEveryCommandLineOnceAndSavesAtTheEndOfInput) {
    int status = -1;
    const std::vector<std::string> answers =
        Run("{\"cmd\":\"frames\",\"n\":2}\n"
            "\n"
            "   \n"
            "{\"cmd\":\"pref.set\",\"key\":\"Kept\",\"type\":\"int\",\"value\":7}\r\n"
            "oops\n"
            "{\"cmd\":\"frames\",\"n\":1}",  // the last line has no line break
            &status);
    EXPECT_EQ(status, 0);
    // Six lines give four answers: the empty line and the one of spaces are passed over, while
    // "oops" is answered with an error. The carriage return before a line break does no harm, and
    // the frame count goes on from 2 to 3.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(nlohmann::json::parse(answers[0])["frame"], 2);
    EXPECT_TRUE(IsOk(answers[1]));
    EXPECT_FALSE(IsOk(answers[2]));
    EXPECT_EQ(nlohmann::json::parse(answers[3])["frame"], 3);
    EXPECT_TRUE(storeClosed_);
    // What was written without a pref.save reached the file at the orderly end.
    EXPECT_EQ(SettingsStore::Open(folder_ / "settings.db")->GetInt("Kept"), 7);
}

TEST_F(DriverLoopTest, QuitIsTheLastCommandRead) {
    const std::vector<std::string> answers =
        Run("{\"cmd\":\"pref.set\",\"key\":\"Kept\",\"type\":\"string\",\"value\":\"yes\"}\n"
            "{\"cmd\":\"quit\"}\n"
            "{\"cmd\":\"pref.set\",\"key\":\"Late\",\"type\":\"int\",\"value\":1}\n");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], "{\"ok\":true}");
    const auto store = SettingsStore::Open(folder_ / "settings.db");
    EXPECT_EQ(store->GetString("Kept"), "yes");
    EXPECT_FALSE(store->HasKey("Late"));
}

TEST_F(DriverLoopTest, AnOverlongLineIsAnsweredOnceAndSkipped) {
    // 100000 bytes over the limit, so the rest of the line has to be thrown away up to its line
    // break; if some of it were taken for a further line, there would be more than four answers.
    const std::string huge(AutomationDriver::kMaxLineBytes + 100000, 'x');
    const std::vector<std::string> answers =
        Run("{\"cmd\":\"frames\",\"n\":1}\n" + huge + "\n{\"cmd\":\"scene\"}\n" + huge);
    ASSERT_EQ(answers.size(), 4u);  // the last line, cut off by the end of input, counts too
    EXPECT_TRUE(IsOk(answers[0]));
    EXPECT_NE(answers[1].find("longer than"), std::string::npos) << answers[1];
    EXPECT_EQ(answers[2], "{\"ok\":true,\"index\":0}");
    EXPECT_EQ(answers[3], answers[1]);
}

TEST_F(DriverLoopTest, EmptyInputEndsAtOnceInOrder) {
    // Starts at -1 so that a 0 can only have come from RunAutomation.
    int status = -1;
    EXPECT_TRUE(Run("", &status).empty());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(storeClosed_);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "settings.db"));
}

}  // namespace
}  // namespace engine
