#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>

// The tables and command texts of the script editor's direction, colour and
// weapon dialogs, and the state those dialogs keep for the whole run.

// A command that a dialog inserts, with its caret advance.
struct DialogCommand
{
    QByteArray text;
    int advance = 0;
};

// The four arrows of the direction dialog: Picture1 to Picture4.
enum class Arrow { Up, Down, Left, Right };
inline constexpr std::array<Arrow, 4> Arrows = {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};

// The word that an arrow stands for under a verb ("move", "swim", "turn",
// "look"); empty when the verb hides that arrow. The ten words are all
// different, so a word names its verb and arrow.
QByteArray DirectionWord(QByteArrayView verb, Arrow arrow);
bool ArrowShown(QByteArrayView verb, Arrow arrow);

// The ten direction flags, one a word; all off at start.
class DirectionFlags
{
public:
    bool isOn(QByteArrayView word) const;
    void invert(QByteArrayView word);

private:
    std::array<bool, 10> m_on{};
};

// What the direction dialog and its insertion share.
struct DirectionState
{
    QByteArray MoveVerb;
    // The word of the last arrow click; empty after the centre picture.
    QByteArray MoveDirection;
    DirectionFlags flags;
};

// "+word" while the direction's flag is on, else "-word"; the caret goes
// after the word.
DialogCommand DirectionCommand(bool on, const QByteArray& word);

// The fourteen colour squares of the colour dialog, as 0xRRGGBB.
inline constexpr int ColourSquareCount = 14;
unsigned ColourSquareRgb(int number);

// "color U L", the caret after L.
DialogCommand ColourCommand(const QByteArray& upper, const QByteArray& lower);

// One option of the weapon dialog.
struct Weapon
{
    const char* caption;
    const char* ammunition;
    const char* giveWeapon;
    const char* giveAmmo;
};
const std::array<Weapon, 6>& Weapons();

// What the weapon dialog's options set and its "OK" reads.
struct WeaponState
{
    QByteArray GiveWeapon;
    QByteArray GiveAmmo;
};

// GiveWeapon ";" GiveAmmo and the amount as typed, the caret after it.
DialogCommand GiveCommand(const QByteArray& giveWeapon, const QByteArray& giveAmmo,
                          const QByteArray& amount);
