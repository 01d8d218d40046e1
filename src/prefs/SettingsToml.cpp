/*
 * Turns Settings into flat TOML text and back, and keeps volumes in the form that round-trips.
 * read parses the text and fills each field through TomlFields, so a missing key keeps its default
 * and a bad one is listed. It then refuses a language the game does not offer and ends by tidying.
 * write puts every field into one table and formats it with relaxed float precision. tidied clamps
 * each volume into 0 to 1 and rounds it to the step, and the store applies it to every update, so
 * what is held is what write produces and read returns.
 */
#include "prefs/SettingsToml.hpp"

#include "core/Translation.hpp"
#include "prefs/TomlFields.hpp"

#include <cmath>
#include <sstream>

namespace
{
constexpr const char* MASTER_VOLUME = "master_volume";
constexpr const char* EFFECTS_VOLUME = "effects_volume";
constexpr const char* AMBIENT_VOLUME = "ambient_volume";
constexpr const char* FULLSCREEN = "fullscreen";
constexpr const char* VERTICAL_SYNC = "vertical_sync";
constexpr const char* SHOW_FPS = "show_fps";
constexpr const char* PAUSE_ON_FOCUS_LOSS = "pause_on_focus_loss";
constexpr const char* SCREEN_SHAKE = "screen_shake";
constexpr const char* EFFECTS = "effects";
constexpr const char* LEVEL = "level";
constexpr const char* LANGUAGE = "language";
constexpr const char* DIFFICULTY = "difficulty";
constexpr const char* HINTS = "hints";
constexpr const char* HINTED_GAMES_KEY = "hinted_games";
/// Far more than the games hints last, so any count the game wrote reads back.
constexpr int MAX_HINTED_GAMES = 1000000;

constexpr float MIN_VOLUME = 0.0f;
constexpr float MAX_VOLUME = 1.0f;

constexpr const char* HEADER = "# Rotmarch settings, written by the game when they change in its settings screen.\n"
                               "# Volumes go from 0 to 1; level is a level file, empty for the default one; difficulty is\n"
                               "# easy, normal or hard; language is de, en, es or fr, empty for the system's.\n\n";

float tidiedVolume(float volume, float fallback)
{
    // Without this, fmax would turn a NaN into 0 and silence the sound; the default volume is kept
    // instead.
    if (std::isnan(volume))
        volume = fallback;
    const double clamped = std::fmin(std::fmax(volume, MIN_VOLUME), MAX_VOLUME);
    // The rounding is done in double: 0.8f (0.800000011...) divides to about 800.00001, rounds to
    // 800 and multiplies back to 0.8.
    return static_cast<float>(std::round(clamped / SettingsToml::VOLUME_STEP) * SettingsToml::VOLUME_STEP);
}
} // namespace

TomlReading<Settings> SettingsToml::read(std::string_view text)
{
    TomlReading<Settings> reading;
    toml::table table;
    if (!TomlFields::parse(text, table, reading.error))
        return reading;
    Settings& settings = reading.value;
    TomlFields fields(table, "", reading.badKeys);
    fields.readNumber(MASTER_VOLUME, settings.masterVolume, MIN_VOLUME, MAX_VOLUME);
    fields.readNumber(EFFECTS_VOLUME, settings.effectsVolume, MIN_VOLUME, MAX_VOLUME);
    fields.readNumber(AMBIENT_VOLUME, settings.ambientVolume, MIN_VOLUME, MAX_VOLUME);
    fields.readBool(FULLSCREEN, settings.fullscreen);
    fields.readBool(VERTICAL_SYNC, settings.verticalSync);
    fields.readBool(SHOW_FPS, settings.showFps);
    fields.readBool(PAUSE_ON_FOCUS_LOSS, settings.pauseOnFocusLoss);
    fields.readBool(SCREEN_SHAKE, settings.screenShake);
    fields.readBool(EFFECTS, settings.effects);
    fields.readString(LEVEL, settings.level);
    fields.readString(LANGUAGE, settings.language);
    // A language that is a string but not one the game offers counts as a bad key and falls back
    // to Translation::SYSTEM.
    if (!Translation::isOffered(settings.language))
    {
        reading.badKeys.emplace_back(LANGUAGE);
        settings.language = Translation::SYSTEM;
    }
    fields.readDifficulty(DIFFICULTY, settings.difficulty);
    fields.readBool(HINTS, settings.hints);
    fields.readWhole(HINTED_GAMES_KEY, settings.hintedGames, 0, MAX_HINTED_GAMES);
    // Tidying after the reads rounds a volume from the file to the step, so 0.12345 becomes 0.123,
    // and read returns what write would produce.
    settings = tidied(settings);
    return reading;
}

std::string SettingsToml::write(const Settings& settings)
{
    // Floats widen to double for the table; a volume already on its step formats back to the same
    // float.
    const toml::table table{
        {MASTER_VOLUME, static_cast<double>(settings.masterVolume)},
        {EFFECTS_VOLUME, static_cast<double>(settings.effectsVolume)},
        {AMBIENT_VOLUME, static_cast<double>(settings.ambientVolume)},
        {FULLSCREEN, settings.fullscreen},
        {VERTICAL_SYNC, settings.verticalSync},
        {SHOW_FPS, settings.showFps},
        {PAUSE_ON_FOCUS_LOSS, settings.pauseOnFocusLoss},
        {SCREEN_SHAKE, settings.screenShake},
        {EFFECTS, settings.effects},
        {LEVEL, settings.level},
        {LANGUAGE, settings.language},
        {DIFFICULTY, difficultyWord(settings.difficulty)},
        {HINTS, settings.hints},
        {HINTED_GAMES_KEY, settings.hintedGames},
    };
    std::ostringstream text;
    // Relaxed: six significant digits, "0.8" rather than "0.80000001192092896"; volumes on their step
    // read back exactly.
    text << HEADER << toml::toml_formatter(table, TomlFields::WRITE_FLAGS | toml::format_flags::relaxed_float_precision)
         << '\n';
    return text.str();
}

Settings SettingsToml::tidied(const Settings& settings)
{
    // A default-constructed Settings supplies each volume's fallback for a NaN.
    const Settings defaults;
    Settings tidy = settings;
    tidy.masterVolume = tidiedVolume(settings.masterVolume, defaults.masterVolume);
    tidy.effectsVolume = tidiedVolume(settings.effectsVolume, defaults.effectsVolume);
    tidy.ambientVolume = tidiedVolume(settings.ambientVolume, defaults.ambientVolume);
    return tidy;
}
