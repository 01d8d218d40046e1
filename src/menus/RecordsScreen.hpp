#pragma once

#include "menus/MenuScreen.hpp"
#include "prefs/LevelRecord.hpp"

#include <string>
#include <utility>
#include <vector>

/// Level records shown at once; more scroll with up and down.
constexpr std::size_t RECORDS_VISIBLE = 14;

/// Every level played, with its best round, most kills, most points, games played and time played.
class RecordsScreen : public MenuScreen
{
public:
    /// Takes the records as they are when the page opens.
    RecordsScreen();

    /// "5:07" under an hour, "1:02:09" from an hour on.
    static std::string playTimeText(double seconds);
    std::size_t getFirstShown() const { return first_; }
    std::size_t getLevelCount() const { return records_.size(); }

protected:
    MenuAction choose(std::size_t row) override;
    /// Up and down move through the levels.
    void scroll(int step) override;
    void drawBody(const MenuPainter& painter) const override;

private:
    std::vector<std::pair<std::string, LevelRecord>> records_;
    std::size_t first_ = 0;
};
