/*
 * Level-choice menu: level names with their records in rows on the left, the selected level's
 * picture on the right, and Back after the levels. The constructor caps the list at LEVELS_SHOWN,
 * writes one record line per level, finds the row of the level being played, selects it and loads
 * the pictures. recordLines_, readable_ and pictures_ use the same row indexes as levels_.
 * Choosing a level saves it in the settings and returns PLAY_LEVEL; a row past the levels returns
 * BACK.
 */
#include "menus/LevelScreen.hpp"

#include "core/DataFolder.hpp"
#include "core/Gettext.hpp"
#include "core/Log.hpp"
#include "core/RenderWindowUser.hpp"
#include "menus/LevelCatalogue.hpp"
#include "prefs/RecordKey.hpp"
#include "prefs/RecordsStore.hpp"
#include "prefs/SettingsStore.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
const sf::FloatRect FIRST_ROW(40.0f, 118.0f, 330.0f, 58.0f);
constexpr float ROW_SPACING = 64.0f;
constexpr unsigned NAME_SIZE = 22;
constexpr unsigned DETAIL_SIZE = 14;
constexpr float NAME_Y = 20.0f;
constexpr float DETAIL_Y = 42.0f;
constexpr float ROW_INSET = 14.0f;
constexpr unsigned CAPTION_SIZE = 20;
constexpr float CAPTION_GAP = 24.0f;
constexpr unsigned NOTE_SIZE = 15;
constexpr float NOTE_Y = 530.0f;
constexpr float HINT_Y = 562.0f;
constexpr float SCREEN_MIDDLE = 400.0f;
constexpr const char* OWN_MARK = N_("Your level - ");

/// SFML's own line about a picture it cannot read would only repeat the game's warning.
class QuietSfml
{
public:
    // Detaches SFML's error stream for as long as the object lives; the destructor puts the saved
    // buffer back.
    QuietSfml() : saved_(sf::err().rdbuf(nullptr)) {}
    ~QuietSfml() { sf::err().rdbuf(saved_); }
    QuietSfml(const QuietSfml&) = delete;
    QuietSfml& operator=(const QuietSfml&) = delete;

private:
    std::streambuf* saved_;
};

/// The largest rectangle of the picture's shape inside the area, centred in it.
sf::FloatRect fitted(sf::Vector2u picture, const sf::FloatRect& area)
{
    // A 1000 by 500 picture in the 365 by 300 area scales by min(0.365, 0.6) = 0.365 to 365 by
    // 182.5, which leaves (300 - 182.5) / 2 = 58.75 above and below.
    const float scale =
        std::min(area.width / static_cast<float>(picture.x), area.height / static_cast<float>(picture.y));
    const float width = static_cast<float>(picture.x) * scale;
    const float height = static_cast<float>(picture.y) * scale;
    return {area.left + (area.width - width) / 2.0f, area.top + (area.height - height) / 2.0f, width, height};
}
} // namespace

// To the right of the rows, from x 395 to 760.
const sf::FloatRect LevelScreen::PICTURE_AREA(395.0f, 118.0f, 365.0f, 300.0f);

// The base is built first, so rowLabels still reads the levels before they are moved. It caps at
// LEVELS_SHOWN itself, so the labels match levels_ once that is cut down.
LevelScreen::LevelScreen(std::vector<ShippedLevel> levels, std::string playing)
    : MenuScreen(_("Level"), MenuList(rowLabels(levels), FIRST_ROW, ROW_SPACING)), levels_(std::move(levels)),
      playing_(std::move(playing))
{
    if (levels_.size() > LEVELS_SHOWN)
    {
        logLine(_("Warning: %zu levels in the data folder; the level menu lists the first %zu"),
                levels_.size(), LEVELS_SHOWN);
        levels_.resize(LEVELS_SHOWN);
    }
    for (std::size_t row = 0; row < levels_.size(); ++row)
    {
        // The player's own levels say so, beside their record.
        recordLines_.push_back((levels_[row].own ? std::string(_(OWN_MARK)) : std::string()) +
                               recordLine(levels_[row].file));
        // The first match wins. sameFile resolves both names, so a data name and an absolute path
        // to the same file match.
        if (!playingRow_ && !playing_.empty() && LevelCatalogue::sameFile(levels_[row].file, playing_))
            playingRow_ = row;
    }
    // With no match, the first row is selected, which is Back when there are no levels.
    list().select(playingRow_.value_or(0));
    loadPictures();
}

LevelScreen::~LevelScreen() = default;

std::vector<std::string> LevelScreen::rowLabels(const std::vector<ShippedLevel>& levels)
{
    std::vector<std::string> labels;
    for (std::size_t row = 0; row < levels.size() && row < LEVELS_SHOWN; ++row)
        labels.push_back(levels[row].name);
    labels.emplace_back(_("Back"));
    return labels;
}

std::string LevelScreen::recordLine(const std::string& levelFile)
{
    const LevelRecord* record = RecordsStore::instance()->find(RecordKey::forFile(levelFile).tableName());
    if (!record || record->gamesPlayed == 0)
        return _("Not played yet");
    return textf(_("Best round %d"), record->bestRound);
}

void LevelScreen::loadPictures()
{
    // Without a window, no textures are made; readable_ still records which pictures could be
    // read.
    const bool drawn = RenderWindowUser::getWindow() != nullptr;
    QuietSfml quiet;
    for (const ShippedLevel& level : levels_)
    {
        const std::string file = DataFolder::instance()->resolve(level.preview);
        std::error_code error;
        sf::Image image;
        // Pictures are made at build time; a level without one still plays.
        const bool readable = std::filesystem::is_regular_file(file, error) && image.loadFromFile(file);
        if (!readable)
            logLine(_("Warning: no picture of the level %s in %s; it is listed without one"),
                    level.name.c_str(), file.c_str());
        std::unique_ptr<sf::Texture> picture;
        if (readable && drawn)
        {
            picture = std::make_unique<sf::Texture>();
            // A readable image can still fail to become a texture; the null picture then shows as
            // "No picture".
            if (picture->loadFromImage(image))
                picture->setSmooth(true);
            else
                picture.reset();
        }
        // One entry per level, null when there is no picture, so the indexes stay aligned with
        // levels_.
        readable_.push_back(readable);
        pictures_.push_back(std::move(picture));
    }
}

MenuAction LevelScreen::choose(std::size_t row)
{
    if (row >= levels_.size())
        return MenuAction::BACK;
    chosen_ = levels_[row].file;
    // The full settings are copied, changed and written back, so the choice lasts beyond this run.
    Settings settings = SettingsStore::instance()->settings();
    settings.level = chosen_;
    SettingsStore::instance()->update(settings);
    return MenuAction::PLAY_LEVEL;
}

std::optional<std::size_t> LevelScreen::shownLevel() const
{
    if (levels_.empty())
        return std::nullopt;
    const std::size_t selected = getList().getSelected();
    // With Back selected, the picture shown is the playing level's, or the first level's.
    return selected < levels_.size() ? selected : playingRow_.value_or(0);
}

void LevelScreen::drawBody(const MenuPainter& painter) const
{
    if (levels_.empty())
    {
        painter.text(textf(_("No levels found in %s"),
                           DataFolder::instance()->resolve(LevelCatalogue::MAPS_FOLDER).c_str()),
                     NOTE_SIZE, {SCREEN_MIDDLE, PICTURE_AREA.top + PICTURE_AREA.height / 2.0f},
                     MenuColour::QUIET, TextAlign::CENTRE);
        return;
    }
    // Not empty here, because the check above has already returned when there are no levels.
    const std::size_t shown = *shownLevel();
    const sf::Texture* picture = pictures_[shown].get();
    sf::FloatRect frame = PICTURE_AREA;
    if (picture)
    {
        frame = fitted(picture->getSize(), PICTURE_AREA);
        painter.picture(*picture, frame);
        painter.box(frame, sf::Color::Transparent, MenuColour::PANEL_EDGE);
    }
    else
    {
        painter.box(frame, MenuColour::PANEL, MenuColour::PANEL_EDGE);
        painter.text(_("No picture"), NOTE_SIZE,
                     {frame.left + frame.width / 2.0f, frame.top + frame.height / 2.0f}, MenuColour::QUIET,
                     TextAlign::CENTRE);
    }
    // Under the area, not the picture: levels of other shapes do not move it.
    painter.text(
        levels_[shown].name, CAPTION_SIZE,
        {PICTURE_AREA.left + PICTURE_AREA.width / 2.0f, PICTURE_AREA.top + PICTURE_AREA.height + CAPTION_GAP},
        MenuColour::TEXT, TextAlign::CENTRE);
    painter.text(_("Choosing a level starts a new game on it"), NOTE_SIZE, {SCREEN_MIDDLE, HINT_Y},
                 MenuColour::QUIET, TextAlign::CENTRE);
    // The level being played is not in the list, so a note at the bottom says which one it is.
    if (!playingRow_ && !playing_.empty())
        drawPlayingElsewhere(painter);
}

void LevelScreen::drawPlayingElsewhere(const MenuPainter& painter) const
{
    const std::string name = std::filesystem::path(playing_).filename().string();
    painter.text(textf(_("Playing now: %s, which is not one of these"), name.c_str()), NOTE_SIZE,
                 {SCREEN_MIDDLE, NOTE_Y}, MenuColour::QUIET, TextAlign::CENTRE);
}

void LevelScreen::drawRows(const MenuPainter& painter) const
{
    const MenuList& rows = getList();
    // The highlight is painted first so that the row's text lies on top of it.
    painter.box(rows.rowArea(rows.getSelected()), MenuColour::HIGHLIGHT);
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        const sf::FloatRect area = rows.rowArea(row);
        const sf::Color colour = rows.colourOf(row);
        // Rows past the levels are Back: a centred label with no record line.
        if (row >= levels_.size())
        {
            painter.text(rows.getLabel(row), NAME_SIZE,
                         {area.left + area.width / 2.0f, area.top + area.height / 2.0f}, colour,
                         TextAlign::CENTRE);
            continue;
        }
        painter.text(rows.getLabel(row), NAME_SIZE, {area.left + ROW_INSET, area.top + NAME_Y}, colour);
        // The record line takes the row's colour only when its row is selected.
        painter.text(recordLines_[row], DETAIL_SIZE, {area.left + ROW_INSET, area.top + DETAIL_Y},
                     row == rows.getSelected() ? colour : MenuColour::QUIET);
        // Comparing an empty optional with a row is false, so "Playing" appears only on the
        // matched row.
        if (playingRow_ == row)
            painter.text(_("Playing"), DETAIL_SIZE, {area.left + area.width - ROW_INSET, area.top + NAME_Y},
                         MenuColour::QUIET, TextAlign::RIGHT);
    }
}
