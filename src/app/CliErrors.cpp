#include "app/CliErrors.hpp"

#include "core/Gettext.hpp"

#include <CLI/CLI.hpp>

std::string CliErrors::describe(const CLI::ParseError& error, const CLI::App& app)
{
    const std::string message = error.what();
    // With the last of repeated options taken, a count mismatch can only be a value left out; CLI11 names the
    // option first ("--frames: 1 required INT missing").
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
        for (const CLI::Option* option : app.get_options())
            if (message.rfind(option->get_name() + ":", 0) == 0)
                return textf(_("%s needs a value"), option->get_name().c_str());
    std::string line = message;
    for (char& c : line)
        if (c == '\n')
            c = ' ';
    return line;
}
