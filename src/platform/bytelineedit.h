#pragma once

#include <QByteArray>
#include <QLineEdit>

// A single-line text box whose text is a sequence of 8-bit codes, one
// character a byte; CR and LF show as their pictures. No length limit.
class ByteLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ByteLineEdit(QWidget* parent = nullptr);

    QByteArray bytes() const;
    // Replaces the whole text; the caret is left at 0 with nothing selected.
    void setBytes(const QByteArray& bytes);

    int selStart() const;
    int selLength() const;
    // A position beyond the end puts the caret at the end; nothing selected.
    void setSelStart(int position);
    void setSelection(int start, int length);

signals:
    // Every change of the text, made by the user or by code.
    void bytesChanged();
    // Only the changes that the user made.
    void userEdited();

private:
    bool m_changingByCode = false;
};
