#pragma once

#include <functional>
#include <string>
#include <vector>

/// Which language the game speaks: gettext's catalogues of the "rotmarch" domain, chosen by the settings'
/// language or, for "System", by the environment.
class Translation
{
public:
    static constexpr const char* DOMAIN = "rotmarch";
    /// The settings' choice that follows the environment.
    static constexpr const char* SYSTEM = "";

    /// A choice the settings offer; the name is the language's own, so that a player lost in a foreign
    /// language still finds theirs.
    struct Language
    {
        const char* code;
        const char* name;
    };
    /// "System" first, then English and the languages with a catalogue.
    static const std::vector<Language>& languages();
    static bool isOffered(const std::string& code);

    /// Binds the catalogues (the build's locale folder beside the program, else the installed one) and
    /// speaks the choice.
    static void start(const std::string& choice);
    /// Speaks another choice from the next text on; texts already made stay as they are.
    static void choose(const std::string& choice);
    /// Counts the choices made: what keeps texts compares it to know when to write them again.
    static unsigned changes();

    using Environment = std::function<const char*(const char*)>;
    /// gettext's language list for a choice: the choice itself, else LANGUAGE, else the first of LC_ALL,
    /// LC_MESSAGES and LANG; "en" (English, the texts as written) when none is set or the locale is C.
    static std::string languageList(const std::string& choice, const Environment& environment);
    /// Where the catalogues are: <program folder>/locale in a build, <prefix>/share/locale installed.
    static std::string localeFolder();
};
