#include "engine/app/application.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/base/log.h"

#ifndef VELKOR_VERSION
#define VELKOR_VERSION "0.0.0"
#endif

namespace engine {
namespace {

std::atomic<bool> terminationRequested{false};

extern "C" void OnTerminationSignal(int) {
    terminationRequested.store(true);
}

}  // namespace

const char* ProductName() {
    return "Velkor";
}
const char* ProductVersion() {
    return VELKOR_VERSION;
}

std::string LanguageNameFromLocale(const std::string& locale) {
    // "ru_RU.UTF-8", "pt-BR", "de": the language is the letters before any separator.
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"ru", "Russian"},    {"es", "Spanish"}, {"pt", "Portuguese"},
        {"de", "German"},  {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"},  {"lt", "Lithuanian"}, {"pl", "Polish"},  {"uk", "Ukrainian"},
        {"zh", "Chinese"}, {"nl", "Dutch"},      {"sv", "Swedish"}, {"tr", "Turkish"},
    };
    for (const auto& [iso, name] : kNames)
        if (code == iso) return name;
    return "Unknown";
}

std::string SystemLanguageName() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) continue;
        return LanguageNameFromLocale(locale);
    }
    return "Unknown";
}

Application::Application(const LaunchOptions& options, std::unique_ptr<SettingsStore> store)
    : options_(options),
      random_(options.seed),
      store_(store ? std::move(store) : SettingsStore::InMemory()),
      services_(time_, random_, *store_),
      scene_(services_),
      physics_(scene_) {}

Application::~Application() {
    store_->Close();
}

void Application::InstallSignalHandlers() {
    std::signal(SIGTERM, OnTerminationSignal);
    std::signal(SIGINT, OnTerminationSignal);
}

bool Application::QuitRequested() const {
    return quitRequested_ || terminationRequested.load();
}

void Application::RunFrame(float seconds) {
    const int physicsSteps = time_.BeginFrame(seconds);
    scene_.RunSetUps();
    for (int i = 0; i < physicsSteps; ++i) {
        time_.BeginPhysicsStep();
        scene_.RunPhysicsStep();
        physics_.Step(time_.PhysicsStep());
        physics_.DeliverTriggers();  // after the step, never from inside it
        time_.EndPhysicsStep();
    }
    scene_.RunUpdate();
    scene_.RunLateUpdate();
    scene_.EndFrame();
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::int64_t frames = 0;
    while (!QuitRequested() && (!options_.frames || frames < *options_.frames)) {
        if (options_.headless) {
            RunFrame(kFixedFrameTime);
        } else {
            const auto due = last + std::chrono::duration<float>(kFixedFrameTime);
            std::this_thread::sleep_until(due);
            const auto now = Clock::now();
            RunFrame(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        ++frames;
    }
    if (terminationRequested.load()) Log(LogLevel::Info, "asked to stop; saving and closing");
    store_->Close();
    return 0;
}

}  // namespace engine
