#pragma once

#include <QByteArray>

// The separator rule of the script editor: a command goes after a ";" when
// the caret stands beyond position 1 and the byte before it is neither ";"
// nor a double quote.
bool NeedsSeparator(int caret, char byteBeforeCaret);

struct InsertionResult
{
    QByteArray text;
    int caret = 0;
};

// The insertion protocol as a rule on bytes: text T, caret s, selection
// length l, command X with its caret advance a. With the rule applying:
// T[0, s) + ";" + X + T[s + l, end), caret s + 1 + a; otherwise
// T[0, s) + X + T[s + l, end), caret s + a.
InsertionResult InsertByRule(const QByteArray& text, int selStart, int selLength,
                             const QByteArray& command, int advance, bool separatorRule);
