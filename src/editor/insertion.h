#pragma once

#include <QByteArray>

class ByteTextEdit;

// The steps by which every command of the script editor writes into the
// script text, through the text box's cursor. A command may do work of its
// own between two steps.
class Insertion
{
public:
    explicit Insertion(ByteTextEdit* text);

    // Step 1: SelStartSaved takes the caret.
    void TakeCaret();
    // Step 2: a selection gives way to a ";" when the separator rule holds,
    // and SelStartSaved and the caret move on by one.
    void AddSeparator();
    // Step 3: the command text in place of the selection.
    void Insert(const QByteArray& command);
    // Step 4: caret at SelStartSaved + advance, nothing selected.
    void PlaceCaret(int advance);
    // Step 5: the focus to the text box.
    void Focus();

    int SelStartSaved() const { return m_selStartSaved; }

    // All five steps for a command without work of its own.
    static void Run(ByteTextEdit* text, const QByteArray& command, int advance, bool separatorRule);

private:
    ByteTextEdit* m_text;
    int m_selStartSaved = 0;
};
