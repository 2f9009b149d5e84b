/*
 * Turns dialog choices into console command text with a caret offset, using fixed tables for
 * directions, colours and weapons. DirectionWord finds a word from its verb and arrow, and
 * DirectionFlags then uses that word's row in the same table as the index of its flag.
 */
#include "editor/dialogcommands.h"

namespace {

struct Direction
{
    const char* verb;
    Arrow arrow;
    const char* word;
};

// DirectionFlags::m_on holds one flag for each row, so its size of 10 must change with this table.
// The words must stay unique, as directionIndex stops at the first match.
constexpr std::array<Direction, 10> Directions = {{
    {"move", Arrow::Up, "forward"},
    {"move", Arrow::Down, "back"},
    {"move", Arrow::Left, "moveleft"},
    {"move", Arrow::Right, "moveright"},
    {"swim", Arrow::Up, "moveup"},
    {"swim", Arrow::Down, "movedown"},
    {"turn", Arrow::Left, "left"},
    {"turn", Arrow::Right, "right"},
    {"look", Arrow::Up, "lookup"},
    {"look", Arrow::Down, "lookdown"},
}};

int directionIndex(QByteArrayView word)
{
    for (int i = 0; i < int(Directions.size()); ++i) {
        if (word == Directions[i].word)
            return i;
    }
    return -1;
}

constexpr std::array<unsigned, ColourSquareCount> ColourSquares = {
    0xFFFFFF, 0x804040, 0x8080FF, 0x008000, 0xFF0000, 0xFFC080, 0xFFFF00,
    0xFFE0C0, 0xC000C0, 0xFF00FF, 0xFFFFFF, 0x00C000, 0xFFFFC0, 0x0000FF,
};

} // namespace

QByteArray DirectionWord(QByteArrayView verb, Arrow arrow)
{
    for (const Direction& direction : Directions) {
        if (verb == direction.verb && arrow == direction.arrow)
            return direction.word;
    }
    // "turn" with Arrow::Up has no row, for example, so it ends here and ArrowShown gives false.
    return QByteArray();
}

bool ArrowShown(QByteArrayView verb, Arrow arrow)
{
    return !DirectionWord(verb, arrow).isEmpty();
}

bool DirectionFlags::isOn(QByteArrayView word) const
{
    const int index = directionIndex(word);
    return index >= 0 && m_on[index];
}

void DirectionFlags::invert(QByteArrayView word)
{
    const int index = directionIndex(word);
    // An unknown or empty word changes nothing.
    if (index >= 0)
        m_on[index] = !m_on[index];
}

DialogCommand DirectionCommand(bool on, const QByteArray& word)
{
    return {(on ? "+" : "-") + word, int(word.size()) + 1};
}

unsigned ColourSquareRgb(int number)
{
    // at() throws std::out_of_range for a number outside 0 to 13.
    return ColourSquares.at(number);
}

DialogCommand ColourCommand(const QByteArray& upper, const QByteArray& lower)
{
    // The 7 counts "color " and the blank between the numbers: "4" and "13" give 1 + 2 + 7 = 10.
    return {"color " + upper + ' ' + lower, int(upper.size() + lower.size()) + 7};
}

const std::array<Weapon, 6>& Weapons()
{
    // The launchers give the game's own weapon numbers 6 and 7.
    static const std::array<Weapon, 6> weapons = {{
        {"Double Barrelled Shotgun", "Shells", "give 3", "give s "},
        {"Nailgun", "Nails", "give 4", "give n "},
        {"Supernailgun", "Nails", "give 5", "give n "},
        {"Grenade Launcher", "Rckts", "give 6", "give r "},
        {"Rocket Launcher", "Rckts", "give 7", "give r "},
        {"Thunderbolt", "Cells", "give 8", "give c "},
    }};
    return weapons;
}

DialogCommand GiveCommand(const QByteArray& giveWeapon, const QByteArray& giveAmmo,
                          const QByteArray& amount)
{
    // "give 3", "give s " and "50" give 6 + 1 + 9 = 16, the length of the whole text.
    return {giveWeapon + ';' + giveAmmo + amount,
            int(giveWeapon.size()) + 1 + int(giveAmmo.size() + amount.size())};
}
