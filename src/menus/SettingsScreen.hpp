#pragma once

#include "menus/MenuScreen.hpp"
#include "prefs/Settings.hpp"

/// Volume steps of the arrows and the D-pad.
constexpr float VOLUME_STEP = 0.1f;
/// Left and right ends of a volume's bar, in screen coordinates.
constexpr float VOLUME_BAR_LEFT = 410.0f;
constexpr float VOLUME_BAR_WIDTH = 150.0f;

/// Every setting as a row: volumes as bars moved by left/right or the mouse, the difficulty stepped by
/// left/right (Enter goes round), the rest as On/Off. Each change
/// applies at once; a volume set with the mouse is written when the button is let go (or the page closes),
/// not at every percent of a drag.
class SettingsScreen : public MenuScreen
{
public:
    SettingsScreen();
    /// Writes a volume whose drag the page's closing cut short.
    ~SettingsScreen() override;

    /// Rows before Back, one per setting.
    static std::size_t settingCount();
    /// The value a row shows: "80%", "On", "Off" or a difficulty ("Normal").
    static std::string valueText(const Settings& settings, std::size_t row);

protected:
    MenuAction choose(std::size_t row) override;
    void adjust(std::size_t row, int step) override;
    MenuAction click(std::size_t row, sf::Vector2f point) override;
    void drag(std::size_t row, sf::Vector2f point) override;
    void release(std::size_t row) override;
    void drawRows(const MenuPainter& painter) const override;

private:
    bool isBack(std::size_t row) const { return row == settingCount(); }
    /// Sets a volume row to the bar's share left of x.
    void changeLanguage(int step);
    void setVolumeAt(std::size_t row, float x);
    void drawValue(const MenuPainter& painter, std::size_t row) const;
};
