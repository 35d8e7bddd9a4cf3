// velkor: the game's executable.

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/art/game_resources.h"
#include "content/scenes/scenes.h"
#include "engine/app/application.h"
#include "engine/automation/automation.h"
#include "game_choices.h"
#include "product.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Game choices are taken out first, and the engine's parser gets only what is left: with
    // --drone 3 --headless, game.rest holds just --headless. An unusable choice therefore ends the
    // run even when --help is also given.
    const velkor::ParsedGameChoices game = velkor::TakeGameChoices(arguments);
    if (!game.error.empty()) {
        std::fprintf(stderr, "velkor: %s\n", game.error.c_str());
        return 2;
    }
    const engine::ParsedLaunchOptions parsed =
        engine::ParseLaunchOptions(game.rest, velkor::Program());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velkor: %s\n", parsed.error.c_str());
        return 2;
    }
    const engine::LaunchOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(engine::LaunchOptionsHelp(velkor::Program()).c_str(), stdout);
        std::fputs(velkor::GameChoicesHelp(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("%s %s\n", velkor::kProductName, velkor::ProductVersion());
        return 0;
    }

    // Under the driver, standard output carries its answers and nothing else.
    int answers = -1;
    // The short-circuit keeps the takeover to automation runs; otherwise answers stays -1 and is
    // not used.
    if (options.automation && (answers = engine::TakeOverStandardOutput()) < 0) {
        std::fprintf(stderr, "velkor: standard output cannot be kept for the answers\n");
        return 1;
    }
    engine::Application::InstallSignalHandlers();
    engine::Application app(
        options, engine::SettingsStore::Open(engine::SettingsStore::DefaultFile(options.dataDir)));
    velkor::content::RegisterGameResources(app.Materials(), app.Clips(), app.Sprites());
    // The choices go into the store before the scene is loaded, so whatever reads them there finds
    // them in place. A locked drone or track ends the run here, before a window opens.
    const std::string refused =
        velkor::StoreGameChoices(game.choices, app.Store(), engine::SystemLanguageName());
    if (!refused.empty()) {
        std::fprintf(stderr, "velkor: %s\n", refused.c_str());
        return 2;
    }
    // Taken from the command line, not the store: a run without --mode gets free flight whatever
    // an earlier run saved.
    const auto mode = static_cast<velkor::GameMode>(
        game.choices.mode.value_or(static_cast<int>(velkor::GameMode::FreeFlight)));
    app.GetScene().SetBuilders(velkor::content::GameScenes(mode));
    // Loading ahead of the window lets a wrong scene number fail without one, returning 2 like the
    // other command-line mistakes.
    if (!app.GetScene().LoadNow(options.scene)) {
        std::fprintf(stderr, "velkor: there is no scene %d (%s)\n", options.scene,
                     velkor::Program().sceneNames.c_str());
        return 2;
    }
    if (!options.headless) {
        const std::string error = app.OpenWindow();
        if (!error.empty()) {
            std::fprintf(stderr, "velkor: %s\n(run with --headless to play without a window)\n",
                         error.c_str());
            return 1;
        }
    }
    return options.automation ? engine::RunAutomation(app, STDIN_FILENO, answers) : app.Run();
}
