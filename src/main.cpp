#include "app/CommandLine.hpp"
#include "app/LevelChoice.hpp"
#include "app/PlayerFiles.hpp"
#include "core/Application.hpp"
#include "core/ErrorExit.hpp"
#include "core/Log.hpp"
#include "game/level/CurrentLevel.hpp"
#include "prefs/SettingsStore.hpp"
#include "scenes/GameData.hpp"
#include "scenes/TestScene.hpp"

int main(int argc, char** argv)
{
    return runReportingErrors(
        [&]
        {
            const GameOptions options = CommandLine::parse(argc, argv);
            if (!options.printInstead.empty())
                return logText("%s", options.printInstead.c_str());
            // Before the window opens: without data the game says where it looked, and nothing flashes up.
            GameData::locate();
            PlayerFiles::load();
            const Settings& settings = SettingsStore::instance()->settings();
            CurrentLevel::set(LevelChoice::choose(options, settings));
            // This run's window mode: the command line's choice over the saved setting, which it leaves as it is.
            // The window opens in it once it can switch modes.
            [[maybe_unused]] const bool fullscreen = options.fullscreenFor(settings);
            Application application(argc, argv);
            application.init(std::make_unique<Scenes::Test::TestScene>());
            application.run();
            application.shutdown();
        });
}
