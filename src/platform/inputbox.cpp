/*
 * Builds a small fixed-size dialog and turns its outcome into a byte string. The constructor lays
 * out the controls and ties the buttons to accept() and reject(). Ask() runs the dialog, reads the
 * field through answer() only after acceptance, and destroys the box before it returns.
 */
#include "platform/inputbox.h"

#include "platform/bytelineedit.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

InputBox::InputBox(QWidget* parent, const QString& title, const QString& prompt)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("InputBox"));
    setWindowTitle(title);

    auto* label = new QLabel(prompt, this);
    label->setObjectName(QStringLiteral("Prompt"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(label, 120, 120, 4455, 1095);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    Twips::place(ok, 4695, 120, 1185, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    // An auto-default button takes over Enter while it has the focus. With that off, Enter stays
    // with OK.
    cancel->setAutoDefault(false);
    Twips::place(cancel, 4695, 585, 1185, 375);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_edit = new ByteLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Text1"));
    Twips::place(m_edit, 120, 1320, 5760, 315);

    setFixedSize(Twips::toPixels(6000), Twips::toPixels(1770));
    m_edit->setFocus(Qt::OtherFocusReason);
}

QByteArray InputBox::answer() const
{
    return m_edit->bytes();
}

QByteArray InputBox::Ask(QWidget* parent, const QString& title, const QString& prompt)
{
    // The box goes with its parent, should that be destroyed while it waits.
    QPointer<InputBox> box = new InputBox(parent, title, prompt);
    const bool accepted = box->exec() == QDialog::Accepted;
    // The pointer is null when the box died inside exec(). Reading the field or deleting the box
    // would then touch freed memory.
    if (!box)
        return QByteArray();
    // Read before the delete, because the field dies with the box.
    const QByteArray answer = accepted ? box->answer() : QByteArray();
    delete box;
    return answer;
}
