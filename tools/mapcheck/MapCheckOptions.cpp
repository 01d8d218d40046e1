#include "mapcheck/MapCheckOptions.hpp"

#include "RotmarchVersion.hpp"
#include "app/CliErrors.hpp"
#include "core/Exception.hpp"
#include "mapcheck/PreviewRenderer.hpp"

#include <CLI/CLI.hpp>

namespace
{
[[noreturn]] void refuse(const std::string& problem) { throw Exception(problem + "\n" + MapCheckOptions::USAGE); }

/// A whole number of pixels within the previews' limits.
unsigned previewSide(const std::string& text)
{
    constexpr std::size_t MOST_DIGITS = 5;
    const bool digits = !text.empty() && text.size() <= MOST_DIGITS &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    const unsigned long side = digits ? std::stoul(text) : 0;
    if (side < PreviewRenderer::MIN_SIDE || side > PreviewRenderer::MAX_SIDE)
        refuse("--preview-size needs a whole number of pixels from " +
               std::to_string(PreviewRenderer::MIN_SIDE) + " to " +
               std::to_string(PreviewRenderer::MAX_SIDE) + ", not '" + text + "'");
    return static_cast<unsigned>(side);
}
} // namespace

MapCheckOptions MapCheckOptions::parse(const std::vector<std::string>& arguments)
{
    CLI::App app("", "rotmarch-mapcheck");
    app.set_help_flag();
    app.allow_extras();
    MapCheckOptions options;
    app.add_flag("-h,--help", options.help);
    app.add_flag("--version", options.version);
    app.add_flag("--list", options.list);
    app.add_option("--preview", options.preview)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string previewSize;
    const CLI::Option* sized =
        app.add_option("--preview-size", previewSize)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--plain", options.plain);
    const CLI::Option* map = app.add_option("map", options.map);

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try
    {
        app.parse(reversed);
    }
    catch (const CLI::ArgumentMismatch& error)
    {
        refuse(std::string(error.what()).find("--preview-size") != std::string::npos
                   ? "--preview-size needs a whole number of pixels"
                   : "--preview needs the image file to write");
    }
    catch (const CLI::ParseError& error)
    {
        refuse(CliErrors::describe(error, app));
    }
    if (options.help || options.version)
        return options;
    // CLI11 lets a lone "-" through as the map; it was never one.
    if (options.map == "-")
        refuse("unknown option '-'");
    for (const std::string& extra : app.remaining())
    {
        if (!extra.empty() && extra[0] == '-')
            refuse("unknown option '" + extra + "'");
        refuse("more than one map given");
    }
    if (map->count() == 0 || options.map.empty())
        refuse("no map given");
    if (sized->count() > 0)
        options.previewSize = previewSide(previewSize);
    if ((sized->count() > 0 || options.plain) && options.preview.empty())
        refuse("--preview-size and --plain shape the picture that --preview writes; give --preview too");
    return options;
}

std::string MapCheckOptions::versionText() { return std::string("rotmarch-mapcheck ") + ROTMARCH_VERSION + "\n"; }
