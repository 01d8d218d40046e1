#include "core/Translation.hpp"

#include "core/Gettext.hpp"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

extern "C" int _nl_msg_cat_cntr;

// Set by the build: the installed locale folder relative to the installed executables' folder.
#ifndef ROTMARCH_INSTALLED_LOCALE
#define ROTMARCH_INSTALLED_LOCALE "../share/locale"
#endif

namespace
{
constexpr const char* ENGLISH = "en";
/// The build's catalogues, beside the programs it made.
constexpr const char* BUILD_LOCALE = "locale";

unsigned choices = 0;

bool isPlainC(const std::string& locale)
{
    return locale == "C" || locale == "POSIX";
}

const char* nonEmpty(const char* value)
{
    return value && *value ? value : nullptr;
}
} // namespace

const std::vector<Translation::Language>& Translation::languages()
{
    static const std::vector<Language> offered{{SYSTEM, N_("System")},
                                               {ENGLISH, "English"},
                                               {"de", "Deutsch"},
                                               {"fr", "Français"},
                                               {"es", "Español"}};
    return offered;
}

bool Translation::isOffered(const std::string& code)
{
    return std::any_of(languages().begin(), languages().end(),
                       [&](const Language& language) { return code == language.code; });
}

std::string Translation::languageList(const std::string& choice, const Environment& environment)
{
    if (!choice.empty())
        return choice;
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!locale)
            locale = nonEmpty(environment(name));
    // LANGUAGE is honoured even with no locale set (a bare session, a script), but not over a deliberate C.
    if (const char* list = nonEmpty(environment("LANGUAGE")); list && !(locale && isPlainC(locale)))
        return list;
    if (!locale || isPlainC(locale))
        return ENGLISH;
    return locale;
}

std::string Translation::localeFolder()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const fs::path built = executable.parent_path() / BUILD_LOCALE;
    if (fs::is_directory(built, error))
        return built.string();
    return (executable.parent_path() / ROTMARCH_INSTALLED_LOCALE).lexically_normal().string();
}

unsigned Translation::changes()
{
    return choices;
}

void Translation::start(const std::string& choice)
{
    const std::string folder = localeFolder();
    if (!folder.empty())
        bindtextdomain(DOMAIN, folder.c_str());
    bind_textdomain_codeset(DOMAIN, "UTF-8");
    textdomain(DOMAIN);
    choose(choice);
}

void Translation::choose(const std::string& choice)
{
    // The player's own LANGUAGE, before the game replaced it with its choice.
    static const std::string playersLanguage =
        nonEmpty(std::getenv("LANGUAGE")) ? std::getenv("LANGUAGE") : "";
    const auto environment = [](const char* name)
    { return std::string(name) == "LANGUAGE" ? playersLanguage.c_str() : std::getenv(name); };
    const std::string list = languageList(choice, environment);
    setenv("LANGUAGE", list.c_str(), 1);
    // Only the messages follow the language: numbers in files and logs keep the C locale's form. gettext
    // ignores LANGUAGE under the plain C locale, not under C.UTF-8, which every glibc since 2.35 has.
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8"))
        std::setlocale(LC_MESSAGES, "");
    // gettext keeps the texts it looked up; this counter is its documented way to forget them.
    ++_nl_msg_cat_cntr;
    ++choices;
}
