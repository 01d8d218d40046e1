/*
 * Command-line entry of the map checker: it parses the arguments, prints help or version, then
 * checks one map, writes its report or listing, and can render a preview image. Option errors and
 * exceptions from the check become an "Error:" line on standard error and the FAILED exit code;
 * otherwise the check's status is the exit code. The X display test, the headless switch and the
 * silencing of SFML's error stream all happen before GameData::locate and the check run.
 */
#include "core/Exception.hpp"
#include "core/ImageManager.hpp"
#include "mapcheck/MapCheck.hpp"
#include "mapcheck/MapCheckOptions.hpp"
#include "mapcheck/MapReport.hpp"
#include "mapcheck/PreviewRenderer.hpp"
#include "mapcheck/XDisplay.hpp"
#include "scenes/GameData.hpp"

#include <SFML/System/Err.hpp>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace
{
// Returned from main, so the process exits with status 255 on POSIX systems, where only the low
// eight bits reach the caller.
constexpr int FAILED = -1;

int fail(const std::string& message)
{
    std::cerr << "Error: " << message << '\n';
    return FAILED;
}

// The style keeps its own default size unless a positive size was given; a size of 0 leaves
// longestSide untouched.
PreviewRenderer::Style previewStyle(const MapCheckOptions& options)
{
    PreviewRenderer::Style style;
    if (options.previewSize > 0)
        style.longestSide = options.previewSize;
    style.plain = options.plain;
    return style;
}
} // namespace

int main(int argc, char** argv)
{
    MapCheckOptions options;
    try
    {
        options = MapCheckOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    }
    catch (const Exception& error)
    {
        return fail(error.getMessage());
    }
    // Help wins when both flags are given; nothing else runs and the exit status is 0.
    if (options.help || options.version)
    {
        std::cout << (options.help ? std::string(MapCheckOptions::HELP) + "\n"
                                   : MapCheckOptions::versionText());
        return 0;
    }
    const bool list = options.list;
    const std::string& preview = options.preview;
    const std::string& map = options.map;
    // The preview draws the game's textures, which need a graphics context, which SFML can only get from an X
    // server; checking and listing need the images' sizes only.
    if (!preview.empty() && !XDisplay::available())
        return fail("--preview needs an X display to draw with (DISPLAY is unset or unreachable); run it under "
                    "xvfb-run -a, or check without --preview");
    ImageManager::instance()->setHeadless(preview.empty());
    // The report names every file the level cannot load; SFML's own lines about them would only repeat it.
    sf::err().rdbuf(nullptr);

    try
    {
        GameData::locate();
        MapCheck check;
        MapReport report;
        const MapCheck::Status status = check.run(map, report);
        // An unreadable map has no listing, so it falls back to the full report. In list mode only
        // the listing goes to standard output, and the tallies go to standard error.
        if (list && status != MapCheck::UNREADABLE)
        {
            for (const std::string& line : check.listing())
                std::cout << line << '\n';
            std::cerr << map << ": " << report.count(Severity::ERROR) << " errors, "
                      << report.count(Severity::WARNING) << " warnings\n";
        }
        else
            report.print(std::cout, map);
        if (!preview.empty())
        {
            std::string problem;
            if (!check.hasLevel())
                std::cerr << "no preview: the game cannot read this map\n";
            else if (!check.renderPreview(preview, problem, previewStyle(options)))
                return fail(problem);
            else
                std::cerr << "preview written to " << preview << '\n';
        }
        return status;
    }
    catch (const Exception& error)
    {
        return fail(error.getMessage());
    }
    catch (const std::exception& error)
    {
        return fail(error.what());
    }
}
