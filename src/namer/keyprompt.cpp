/*
 * Asks for a key and for the command that attaches it, and reports through the `answered` signal.
 * Each showing through ask() starts with an empty key box and runs modally until a button or the
 * close box ends it. Bind and Alias send the command with the key, while Cancel and the close box
 * send two empty arrays, so a listener can tell an answer from a refusal.
 */
#include "namer/keyprompt.h"

#include "namer/exporttext.h"
#include "namer/namericons.h"
#include "platform/bytelineedit.h"
#include "platform/messagebox.h"
#include "platform/pushbutton.h"
#include "platform/showmodal.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

KeyPrompt::KeyPrompt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk"));
    setWindowIcon(NamerIcons::keyPrompt());
    setFixedSize(Twips::toPixels(2775), Twips::toPixels(1215));

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    Twips::place(m_label1, 120, 120, 2535, 255);

    m_text1 = new ByteLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    Twips::place(m_text1, 120, 480, 2535, 285);

    QPushButton* bind =
        MakePushButton(this, "Command1", QStringLiteral("Bind"), 120, 840, 855, 255);
    QPushButton* alias =
        MakePushButton(this, "Command2", QStringLiteral("Alias"), 960, 840, 855, 255);
    QPushButton* cancel =
        MakePushButton(this, "Command3", QStringLiteral("Cancel"), 1800, 840, 855, 255);
    setTabOrder(m_text1, bind);
    setTabOrder(bind, alias);
    setTabOrder(alias, cancel);

    connect(bind, &QPushButton::clicked, this, [this] { attach(ExportText::BindCommand); });
    connect(alias, &QPushButton::clicked, this, [this] { attach(ExportText::AliasCommand); });
    connect(cancel, &QPushButton::clicked, this, &KeyPrompt::cancel);
}

// The label depends on the usage word; any other word leaves the label's earlier text. The return
// value is ShowModal's, while the key itself travels only by the signal.
bool KeyPrompt::ask(const QByteArray& usageCommand)
{
    MakeTopmost(this);
    if (usageCommand == ExportText::NameUsage)
        m_label1->setText(QStringLiteral("Attach name animation to key:"));
    else if (usageCommand == ExportText::SayUsage)
        m_label1->setText(QStringLiteral("Attach flood sign to key:"));
    m_text1->setBytes(QByteArray());
    m_text1->setFocus(Qt::OtherFocusReason);
    return ShowModal(this, parentWidget());
}

void KeyPrompt::attach(const QByteArray& attachCommand)
{
    const QByteArray key = m_text1->bytes();
    // An empty key keeps the prompt open and emits nothing, so an accepted answer holds at least
    // one byte before its blank.
    if (key.isEmpty()) {
        ShowMessage(this, QStringLiteral("Vusk"), QStringLiteral("Must have a key to attach!"),
                    MessageIcon::Exclamation);
        m_text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The blank is part of the answer because the binding text adds none: "x" is sent as "x ". The
    // signal goes out before hiding, so the answer is stored by the time the modal loop returns.
    emit answered(attachCommand, key + ' ');
    hide();
}

void KeyPrompt::cancel()
{
    hide();
    // The empty pair must be sent, or a listener would keep the key of an earlier showing.
    emit answered(QByteArray(), QByteArray());
}

void KeyPrompt::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape leaves nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Emitting after the base handler works although the dialog deletes itself on close: Qt deletes it
// only once the close event has been handled.
void KeyPrompt::closeEvent(QCloseEvent* event)
{
    // The close box counts as "Cancel".
    QDialog::closeEvent(event);
    emit answered(QByteArray(), QByteArray());
}
