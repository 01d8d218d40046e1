#include "app/CommandLine.hpp"
#include "app/GameDriver.hpp"
#include "app/LevelChoice.hpp"
#include "app/LevelInstaller.hpp"
#include "app/PlayerFiles.hpp"
#include "audio/AudioPlayer.hpp"
#include "core/Application.hpp"
#include "core/ErrorExit.hpp"
#include "core/Log.hpp"
#include "core/Translation.hpp"
#include "core/SoundEvents.hpp"
#include "game/data/DifficultyScale.hpp"
#include "game/level/CurrentLevel.hpp"
#include "prefs/SettingsStore.hpp"
#include "prefs/XdgPaths.hpp"
#include "scenes/DisplayController.hpp"
#include "scenes/GameData.hpp"
#include "scenes/GameSession.hpp"
#include "scenes/TestScene.hpp"

#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    return runReportingErrors(
        [&]
        {
            // The environment's language for --help and early errors; the settings' choice once they are read.
            Translation::start(Translation::SYSTEM);
            const GameOptions options = CommandLine::parse(argc, argv);
            if (!options.printInstead.empty())
                return logText("%s", options.printInstead.c_str());
            // Before the window opens: without data the game says where it looked, and nothing flashes up.
            GameData::locate();
            if (!options.installLevel.empty())
                return logText(
                    "%s",
                    LevelInstaller::install(options.installLevel, XdgPaths().playerMapsFolder()).c_str());
            const PlayerFiles files = PlayerFiles::load();
            Translation::choose(files.settings.settings().language);
            CurrentLevel::set(LevelChoice::choose(options, files.settings.settings()));
            DifficultyScale::setCurrent(options.difficulty.value_or(files.settings.settings().difficulty));
            // Before anything is shown: a replay that does not fit, or a recording that cannot be written, ends here.
            GameSession session;
            std::unique_ptr<GameDriver> driver;
            if (options.isDriven())
                driver =
                    std::make_unique<GameDriver>(options, CurrentLevel::file(), session, files, std::cout);
            Application application(argc, argv);
            // Before init, so that the window opens in this run's mode: the command line's choice over the saved
            // setting, which it leaves as it is. From then on the window follows the settings and F11.
            DisplayController display(files.settings, options.fullscreen);
            application.addFrameHook(&display);
            if (driver)
                driver->attach(application, &display);
            AudioPlayer audio;
            SoundEvents::instance()->setSink(&audio);
            application.init(std::make_unique<Scenes::Test::TestScene>(&session));
            application.run();
            application.shutdown();
            if (driver)
                driver->finish();
        });
}
