/*
 * Makes a line edit's text readable and writable as bytes, converting through the code page on
 * each call. While setBytes() runs, a flag silences the textChanged handler, and setBytes() itself
 * sends bytesChanged after the caret is in place.
 */
#include "platform/bytelineedit.h"

#include "platform/codepage.h"

#include <limits>

ByteLineEdit::ByteLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // QLineEdit would otherwise stop at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_changingByCode)
            emit bytesChanged();
    });
    connect(this, &QLineEdit::textEdited, this, &ByteLineEdit::userEdited);
}

QByteArray ByteLineEdit::bytes() const
{
    return CodePage::fromDisplay(text());
}

void ByteLineEdit::setBytes(const QByteArray& bytes)
{
    const QString display = CodePage::toDisplay(bytes);
    const bool changed = display != text();
    m_changingByCode = true;
    setText(display);
    setCursorPosition(0);
    m_changingByCode = false;
    if (changed)
        emit bytesChanged();
}

int ByteLineEdit::selStart() const
{
    // selectionStart() is -1 without a selection, so the caret position stands in.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int ByteLineEdit::selLength() const
{
    return hasSelectedText() ? selectionLength() : 0;
}

void ByteLineEdit::setSelStart(int position)
{
    deselect();
    setCursorPosition(qBound(0, position, int(text().size())));
}

void ByteLineEdit::setSelection(int start, int length)
{
    start = qBound(0, start, int(text().size()));
    // With 10 characters, start 8 and length 5 become start 8 and length 2.
    length = qBound(0, length, int(text().size()) - start);
    if (length == 0)
        setSelStart(start);
    else
        QLineEdit::setSelection(start, length);
}
