#include "namer/clipboardviewer.h"

#include "namer/dialogicons.h"
#include "platform/bytetextedit.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QKeyEvent>
#include <QTimer>

ClipboardViewer::ClipboardViewer(QWidget* parent, ClipboardWriter writeClipboard)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_writeClipboard(std::move(writeClipboard))
{
    setObjectName(QStringLiteral("Form11"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk - Clipboard Contents"));
    setWindowIcon(DialogIcons::paperClipOnSheet());
    setFixedSize(Twips::toPixels(4830), Twips::toPixels(1950));

    m_text1 = new ByteTextEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Twips::place(m_text1, 0, 0, 4815, 1935);
    connect(m_text1, &ByteTextEdit::userEdited, this, &ClipboardViewer::writeBack);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, &ClipboardViewer::refresh);
    m_timer1->start();
}

void ClipboardViewer::showModally()
{
    CenterOnScreen(this);
    m_text1->setBytes(Clipboard::text());
    MakeTopmost(this);
    m_text1->setSelStart(m_text1->byteLength());
    m_text1->setFocus(Qt::OtherFocusReason);
    // With WA_DeleteOnClose, exec() destroys the viewer once its close box
    // has ended the modal loop.
    exec();
}

void ClipboardViewer::refresh()
{
    // Both sides in CR LF form, so that line breaks never count as a change
    // and an unchanged clipboard leaves the caret and selection alone.
    const QByteArray text = Clipboard::text();
    if (text.size() == m_text1->byteLength() && text == m_text1->bytes())
        return;
    m_text1->setBytes(text);
}

void ClipboardViewer::writeBack()
{
    if (m_writeClipboard(m_text1->bytes()))
        return;
    // The box is shown once the edit that failed has been handled, so that
    // the timer's refreshes under it never run inside that edit.
    QTimer::singleShot(0, this, [this] {
        ShowMessage(this, QStringLiteral("Vusk"), QStringLiteral("You cannot paste in clipboard!"),
                    MessageIcon::Exclamation);
    });
}

void ClipboardViewer::keyPressEvent(QKeyEvent* event)
{
    // Only the close box closes the viewer: Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
