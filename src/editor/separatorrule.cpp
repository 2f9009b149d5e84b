/*
 * Decides on bytes alone, without a text box, whether a command needs a ";" before it and what
 * text and caret result.
 */
#include "editor/separatorrule.h"

bool NeedsSeparator(int caret, char byteBeforeCaret)
{
    return caret > 1 && byteBeforeCaret != ';' && byteBeforeCaret != '"';
}

InsertionResult InsertByRule(const QByteArray& text, int selStart, int selLength,
                             const QByteArray& command, int advance, bool separatorRule)
{
    // The test for selStart > 0 must come first, as it keeps the index selStart - 1 from going
    // below zero.
    const bool separator =
        separatorRule && selStart > 0 && NeedsSeparator(selStart, text[selStart - 1]);
    InsertionResult result;
    result.text = text.left(selStart);
    if (separator)
        result.text += ';';
    result.text += command;
    result.text += text.mid(selStart + selLength);
    result.caret = selStart + (separator ? 1 : 0) + advance;
    return result;
}
