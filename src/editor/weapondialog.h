#pragma once

#include "editor/dialogcommands.h"

#include <QByteArray>
#include <QDialog>

#include <array>

class ByteLineEdit;
class QRadioButton;

// The weapon dialog (Form7): six weapons, the ammunition of the selected
// one and an amount. An option sets GiveWeapon and GiveAmmo; "OK" hides the
// dialog for the give commands to be inserted, "Cancel" hides it with
// nothing to insert. Every showing starts from the first weapon and 255.
class WeaponDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WeaponDialog(WeaponState& state, QWidget* parent = nullptr);

    // The work of every showing once the dialog is placed.
    void Activate();

    // The amount as typed, never empty.
    QByteArray amount() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintAmmunitionBox();
    void OptionClick(int row);
    void AmountChange();

    WeaponState& m_state;
    std::array<QRadioButton*, 6> m_options{};
    ByteLineEdit* m_text1 = nullptr; // ammunition
    ByteLineEdit* m_text2 = nullptr; // amount
};
