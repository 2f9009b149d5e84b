#pragma once

#include <QByteArray>
#include <QPlainTextEdit>

// A multi-line text box whose text is a sequence of 8-bit codes. Positions
// and lengths are counted in bytes from 0; a CR LF pair, one line break on
// the screen, counts two. Every edit goes through the widget's cursor, so
// undo and the scroll position are kept and a large text stays fast.
class ByteTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit ByteTextEdit(QWidget* parent = nullptr);

    QByteArray bytes() const;
    // Replaces the whole text; the caret is left at 0 with nothing selected.
    void setBytes(const QByteArray& bytes);
    int byteLength() const;
    // The byte at a position from 0; 0 outside the text.
    char byteAt(int position) const;

    // The caret is the start of the selection.
    int selStart() const;
    int selLength() const;
    QByteArray selectedBytes() const;
    // A position beyond the end puts the caret at the end; nothing selected.
    void setSelStart(int position);
    void setSelection(int start, int length);

    // Replaces `length` bytes at `start` by `text`; the caret ends after the
    // new text.
    void replaceBytes(int start, int length, const QByteArray& text);
    void replaceSelection(const QByteArray& text);

signals:
    // Every change of the text, made by the user or by code: exactly one
    // notification a change.
    void bytesChanged();
    // Only the changes that the user made (typing, deleting, cutting, pasting).
    void userEdited();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    struct CharPosition
    {
        int position = 0;
        bool insidePair = false; // between the CR and the LF of a pair
    };
    CharPosition toCharPosition(int bytePosition) const;
    int toBytePosition(int charPosition) const;
    int charCount() const;
    void applyReplace(int start, int length, const QByteArray& text);
    void onTextChanged();

    bool m_changingByCode = false;
};
