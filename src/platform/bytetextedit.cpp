/*
 * Maps a QPlainTextEdit document to a byte sequence in which each line break takes two bytes but
 * one document character. Callers' byte positions go through toCharPosition(), and cursor
 * positions come back through toBytePosition(). replaceBytes() and pasting meet in applyReplace(),
 * run with m_changingByCode set so that onTextChanged() stays silent; they then emit the signals
 * themselves. Typing reaches onTextChanged() with the flag clear, and it emits both signals.
 */
#include "platform/bytetextedit.h"

#include "platform/codepage.h"

#include <QFontDatabase>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

ByteTextEdit::ByteTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setUndoRedoEnabled(true);
    connect(this, &QPlainTextEdit::textChanged, this, &ByteTextEdit::onTextChanged);
}

void ByteTextEdit::onTextChanged()
{
    if (m_changingByCode)
        return;
    emit bytesChanged();
    emit userEdited();
}

QByteArray ByteTextEdit::bytes() const
{
    // toRawText() keeps no-break spaces (code 160), which toPlainText() would turn into plain
    // blanks.
    return CodePage::fromMultiLine(document()->toRawText());
}

void ByteTextEdit::setBytes(const QByteArray& bytes)
{
    // Equal text sends no signal and keeps the undo history, which setPlainText() would clear.
    // Comparing lengths first avoids converting the document when they differ.
    if (bytes.size() == byteLength() && bytes == this->bytes()) {
        moveCursor(QTextCursor::Start);
        return;
    }
    m_changingByCode = true;
    setPlainText(CodePage::toMultiLine(bytes));
    moveCursor(QTextCursor::Start);
    m_changingByCode = false;
    emit bytesChanged();
}

int ByteTextEdit::charCount() const
{
    // Qt counts a final paragraph separator even in an empty document, hence the 1 taken off.
    return document()->characterCount() - 1;
}

int ByteTextEdit::byteLength() const
{
    // Each break between blocks adds one byte: "ab", CR LF, "cd" has 5 characters and 2 blocks, so
    // 6 bytes.
    return charCount() + document()->blockCount() - 1;
}

int ByteTextEdit::toBytePosition(int charPosition) const
{
    const QTextBlock block = document()->findBlock(charPosition);
    // The block number is the number of breaks before the position; in "ab", CR LF, "cd",
    // character 3 ("c") is byte 4.
    return charPosition + (block.isValid() ? block.blockNumber() : document()->blockCount() - 1);
}

ByteTextEdit::CharPosition ByteTextEdit::toCharPosition(int bytePosition) const
{
    const QTextDocument* doc = document();
    if (bytePosition <= 0)
        return {0, false};
    if (bytePosition >= byteLength())
        return {charCount(), false};
    // The block whose first byte is the last one at or before the position.
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        // Rounding up makes low = middle advance when two blocks are left; rounding down would
        // loop forever.
        const int middle = (low + high + 1) / 2;
        const QTextBlock block = doc->findBlockByNumber(middle);
        if (block.position() + middle <= bytePosition)
            low = middle;
        else
            high = middle - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    const int offset = bytePosition - (block.position() + low);
    const int lineLength = block.length() - 1;
    if (offset <= lineLength)
        return {block.position() + offset, false};
    // In "ab", CR LF, "cd", byte 3 has offset 3 in a line of length 2, so it is the LF; the
    // character position stays before the break.
    return {block.position() + lineLength, true};
}

char ByteTextEdit::byteAt(int position) const
{
    if (position < 0 || position >= byteLength())
        return 0;
    const CharPosition at = toCharPosition(position);
    if (at.insidePair)
        return '\n';
    const QChar ch = document()->characterAt(at.position);
    if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == u'\n')
        return '\r';
    return static_cast<char>(CodePage::fromChar(ch));
}

int ByteTextEdit::selStart() const
{
    return toBytePosition(textCursor().selectionStart());
}

int ByteTextEdit::selLength() const
{
    const QTextCursor cursor = textCursor();
    return toBytePosition(cursor.selectionEnd()) - toBytePosition(cursor.selectionStart());
}

QByteArray ByteTextEdit::selectedBytes() const
{
    return CodePage::fromMultiLine(textCursor().selectedText());
}

void ByteTextEdit::setSelStart(int position)
{
    setSelection(position, 0);
}

void ByteTextEdit::setSelection(int start, int length)
{
    const int end = qBound(0, start + qMax(0, length), byteLength());
    QTextCursor cursor = textCursor();
    // insidePair is dropped here, so a position that falls between CR and LF moves to before the
    // break.
    cursor.setPosition(toCharPosition(start).position);
    if (length > 0)
        cursor.setPosition(toCharPosition(end).position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void ByteTextEdit::applyReplace(int start, int length, const QByteArray& text)
{
    const int total = byteLength();
    start = qBound(0, start, total);
    const int end = qBound(start, start + qMax(0, length), total);

    // Work on whole characters of the screen: a cut through a CR LF pair
    // keeps the other half of the pair in the new text, and a lone CR or LF
    // beside the range is taken in, since it may pair with the new text.
    const CharPosition from = toCharPosition(start);
    const CharPosition to = toCharPosition(end);
    QByteArray replacement = text;
    int first = from.position;
    int last = to.position;
    // Replacing byte 3, the LF, of "ab", CR LF, "cd" by "X" removes the whole break and inserts CR
    // and "X", leaving the CR as a picture.
    if (from.insidePair)
        replacement.prepend('\r');
    if (to.insidePair) {
        replacement.append('\n');
        ++last;
    }
    const QTextDocument* doc = document();
    // Inserting LF after a lone CR takes the CR in, and the two become one line break.
    if (first > 0 && doc->characterAt(first - 1) == QChar(CodePage::LoneCrPicture)) {
        --first;
        replacement.prepend('\r');
    }
    if (last < charCount() && doc->characterAt(last) == QChar(CodePage::LoneLfPicture)) {
        ++last;
        replacement.append('\n');
    }

    QTextCursor cursor = textCursor();
    // The edit block makes removal and insertion a single undo step.
    cursor.beginEditBlock();
    cursor.setPosition(first);
    cursor.setPosition(last, QTextCursor::KeepAnchor);
    cursor.insertText(CodePage::toMultiLine(replacement));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void ByteTextEdit::replaceBytes(int start, int length, const QByteArray& text)
{
    // The revision tells whether the document was touched, so that no signal is sent when it was
    // not.
    const int revision = document()->revision();
    m_changingByCode = true;
    applyReplace(start, length, text);
    m_changingByCode = false;
    if (document()->revision() != revision)
        emit bytesChanged();
}

void ByteTextEdit::replaceSelection(const QByteArray& text)
{
    replaceBytes(selStart(), selLength(), text);
}

bool ByteTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void ByteTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    const int revision = document()->revision();
    // A paste counts as a user edit, but the flag holds back onTextChanged(), so both signals are
    // sent below, once each.
    m_changingByCode = true;
    applyReplace(selStart(), selLength(), CodePage::fromClipboard(source->text()));
    m_changingByCode = false;
    ensureCursorVisible();
    if (document()->revision() != revision) {
        emit bytesChanged();
        emit userEdited();
    }
}

QMimeData* ByteTextEdit::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    data->setText(CodePage::toClipboard(selectedBytes()));
    return data;
}
