/*
 * Turns command-line arguments into MapCheckOptions with CLI11. Bad input is refused by throwing
 * Exception with the problem followed by the usage text. Help and version return before any map is
 * checked; otherwise exactly one map must be given, and any leftover argument is refused.
 */
#include "mapcheck/MapCheckOptions.hpp"

#include "RotmarchVersion.hpp"
#include "app/CliErrors.hpp"
#include "core/Exception.hpp"

#include <CLI/CLI.hpp>

namespace
{
[[noreturn]] void refuse(const std::string& problem) { throw Exception(problem + "\n" + MapCheckOptions::USAGE); }
} // namespace

MapCheckOptions MapCheckOptions::parse(const std::vector<std::string>& arguments)
{
    CLI::App app("", "rotmarch-mapcheck");
    // Removes CLI11's built-in help flag so that -h and --help only set options.help.
    app.set_help_flag();
    // Unmatched arguments are kept for the loop below, so they get this tool's own messages
    // instead of CLI11's.
    app.allow_extras();
    MapCheckOptions options;
    app.add_flag("-h,--help", options.help);
    app.add_flag("--version", options.version);
    app.add_flag("--list", options.list);
    app.add_option("--preview", options.preview)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    const CLI::Option* map = app.add_option("map", options.map);

    // CLI11's vector overload of parse expects the arguments in reverse order.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try
    {
        app.parse(reversed);
    }
    catch (const CLI::ArgumentMismatch&)
    {
        refuse("--preview needs the image file to write");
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
    // refuse never returns, so only the first leftover argument is ever looked at.
    for (const std::string& extra : app.remaining())
    {
        if (!extra.empty() && extra[0] == '-')
            refuse("unknown option '" + extra + "'");
        refuse("more than one map given");
    }
    if (map->count() == 0 || options.map.empty())
        refuse("no map given");
    return options;
}

std::string MapCheckOptions::versionText() { return std::string("rotmarch-mapcheck ") + ROTMARCH_VERSION + "\n"; }
