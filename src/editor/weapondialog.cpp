/*
 * Lets the user pick a weapon and an ammunition amount. The choice goes straight into the shared
 * WeaponState as options are clicked, while the amount stays in its text box until amount() reads
 * it. Activate puts everything back to the first weapon and 255. OK and Cancel only record a
 * result and hide the dialog, so its values can still be read afterwards.
 */
#include "editor/weapondialog.h"

#include "editor/editorimages.h"
#include "platform/bytelineedit.h"
#include "platform/look.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                  int width, int height)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(label, left, top, width, height);
    return label;
}

} // namespace

// The state is held by reference, so it must outlive the dialog.
WeaponDialog::WeaponDialog(WeaponState& state, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state)
{
    setObjectName(QStringLiteral("Form7"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk"));
    setWindowIcon(EditorImages::dialogIcon());
    setFixedSize(Twips::toPixels(3375), Twips::toPixels(2895));

    QLabel* prompt =
        makeLabel(this, "Label1",
                  QStringLiteral("Select weapon to give and enter amount of ammunition to give:"),
                  120, 120, 3135, 495);
    prompt->setWordWrap(true);
    makeLabel(this, "Label2", QStringLiteral("Weapon:"), 120, 720, 855, 255);

    // Each option's row is also its index in Weapons(), which needs at least as many entries as
    // there are options. Row 2 becomes Option3 at 960 + 240 * 2 = 1440 twips.
    for (int row = 0; row < int(m_options.size()); ++row) {
        auto* option = new QRadioButton(QLatin1String(Weapons()[row].caption), this);
        option->setObjectName(QStringLiteral("Option%1").arg(row + 1));
        option->setFont(Look::sansSerif(7)); // the longest caption fits
        Twips::place(option, 120, 960 + 240 * row, 2175, 255);
        m_options[row] = option;
    }

    makeLabel(this, "Label3", QStringLiteral("Ammo:"), 2400, 720, 855, 255);
    m_text1 = new ByteLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    // Filled from the weapon table only; the user cannot type here.
    m_text1->setReadOnly(true);
    m_text1->setFont(Look::fixedsys(9));
    Twips::place(m_text1, 2400, 960, 855, 375);

    makeLabel(this, "Label4", QStringLiteral("Amount:"), 2400, 1440, 855, 255);
    m_text2 = new ByteLineEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setFont(Look::fixedsys(18));
    Twips::place(m_text2, 2400, 1680, 855, 735);
    connect(m_text2, &ByteLineEdit::bytesChanged, this, &WeaponDialog::AmountChange);

    QPushButton* ok = MakePushButton(this, "Command1", QStringLiteral("OK"), 120, 2520, 855, 255);
    QPushButton* cancel =
        MakePushButton(this, "Command2", QStringLiteral("Cancel"), 2400, 2520, 855, 255);
    // accept() would delete the dialog, because WA_DeleteOnClose is set. Setting the result and
    // hiding keeps it alive for amount().
    connect(ok, &QPushButton::clicked, this, [this] {
        setResult(QDialog::Accepted);
        hide();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        setResult(QDialog::Rejected);
        hide();
    });

    // The design state: the first weapon, 255.
    m_options[0]->setChecked(true);
    m_text1->setBytes(Weapons()[0].ammunition);
    m_text2->setBytes("255");
    paintAmmunitionBox();

    // Connected after the first option is checked, so building the dialog does not write to the
    // shared state. That is also why the ammunition text is set by hand above.
    for (int row = 0; row < int(m_options.size()); ++row) {
        connect(m_options[row], &QRadioButton::toggled, this, [this, row](bool checked) {
            // A change of option signals twice, once for the button going off and once for the one
            // going on; only the latter counts.
            if (checked)
                OptionClick(row);
        });
    }
}

// The ammunition box reads like a label: the dialog's own back colour.
void WeaponDialog::paintAmmunitionBox()
{
    QPalette palette = m_text1->palette();
    palette.setColor(QPalette::Base, this->palette().color(QPalette::Window));
    m_text1->setPalette(palette);
}

void WeaponDialog::Activate()
{
    // Taken afresh, since the window colour may have changed since the dialog was built.
    paintAmmunitionBox();
    m_options[0]->setChecked(true);
    m_options[0]->setFocus(Qt::OtherFocusReason);
    // Set directly, because checking an option that is already checked sends no toggled signal and
    // OptionClick would not run.
    m_state.GiveWeapon = Weapons()[0].giveWeapon;
    m_state.GiveAmmo = Weapons()[0].giveAmmo;
    m_text1->setBytes(Weapons()[0].ammunition);
    m_text2->setBytes("255");
    // Rejected is the starting result, so only a click on OK can make it Accepted.
    setResult(QDialog::Rejected);
}

void WeaponDialog::OptionClick(int row)
{
    const Weapon& weapon = Weapons()[row];
    m_text1->setBytes(weapon.ammunition);
    m_state.GiveWeapon = weapon.giveWeapon;
    m_state.GiveAmmo = weapon.giveAmmo;
}

// Keeps the amount from staying empty: deleting the last digit leaves "0". A further change signal
// caused by that ends at the first check, as the box is no longer empty.
void WeaponDialog::AmountChange()
{
    if (!m_text2->bytes().isEmpty())
        return;
    m_text2->setBytes("0");
    // Puts the caret behind the "0".
    m_text2->setSelStart(1);
}

QByteArray WeaponDialog::amount() const
{
    return m_text2->bytes();
}

// QDialog would answer Escape with reject(), which also deletes a dialog that has
// WA_DeleteOnClose, so the key stops here. Other keys get the usual handling.
void WeaponDialog::keyPressEvent(QKeyEvent* event)
{
    // Neither "OK" nor "Cancel" is pressed by a key.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
