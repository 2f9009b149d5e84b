/*
 * Builds a small modal dialog and turns a button press into a usage word sent by signal. ask()
 * shows it and returns once it is hidden or destroyed; the answer travels through usageChosen, not
 * through the return value. A caller must therefore connect to the signal before calling ask(). A
 * true result also covers Cancel, which emits nothing.
 */
#include "namer/usagechooser.h"

#include "namer/exporttext.h"
#include "namer/namericons.h"
#include "platform/look.h"
#include "platform/pushbutton.h"
#include "platform/showmodal.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

UsageChooser::UsageChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    // Closing deletes the object, so a caller must not touch it after ask() returns false. The
    // buttons hide it instead of closing it, which leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk"));
    setWindowIcon(NamerIcons::usageChooser());
    setFixedSize(Twips::toPixels(2775), Twips::toPixels(1455));

    auto* label = new QLabel(QStringLiteral("Select a frame usage:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    Twips::place(label, 120, 120, 2535, 255);

    QPushButton* nameAnimation =
        MakePushButton(this, "Command1", QStringLiteral("Name Animation"), 120, 480, 1215, 495);
    QPushButton* floodSign =
        MakePushButton(this, "Command2", QStringLiteral("Flood Sign"), 1440, 480, 1215, 495);
    QPushButton* cancel =
        MakePushButton(this, "Command3", QStringLiteral("Cancel"), 120, 1080, 2535, 255);
    // DejaVu Sans runs wider than the original font: at the program's size
    // "Name Animation" would not fit its button.
    nameAnimation->setFont(Look::sansSerif(6.75));
    floodSign->setFont(Look::sansSerif(6.75));
    setTabOrder(nameAnimation, floodSign);
    setTabOrder(floodSign, cancel);

    connect(nameAnimation, &QPushButton::clicked, this,
            [this] { chooseUsage(ExportText::NameUsage); });
    connect(floodSign, &QPushButton::clicked, this, [this] { chooseUsage(ExportText::SayUsage); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

bool UsageChooser::ask()
{
    MakeTopmost(this);
    return ShowModal(this, parentWidget());
}

void UsageChooser::chooseUsage(const QByteArray& usageCommand)
{
    // The signal goes out before the dialog hides, so directly connected slots have run by the
    // time hide() is called.
    emit usageChosen(usageCommand);
    hide();
}

void UsageChooser::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape leaves nothing.
    if (event->matches(QKeySequence::Cancel)) {
        // QDialog's own handler would reject the dialog on Escape, which hides it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
