/*
 * Builds the text that a tool button inserts and the caret's offset in it, from a table entry and
 * the typed answer or current sign.
 */
#include "editor/commandtexts.h"

CommandText PromptedCommandText(const PromptedCommand& command, const QByteArray& answer)
{
    CommandText result;
    result.text = QByteArray(command.word) + answer;
    result.advance = int(result.text.size());
    // For "bind " and the answer "x" the text is 9 long, and the advance of 6 + 2 = 8 falls
    // between the quotes.
    if (command.binding) {
        result.text += " \"\"";
        result.advance += 2;
    }
    return result;
}

SignedCommandStep SignedCommandText(const SignedCommand& command, const QByteArray& sign)
{
    // Any text but "+", an empty one included, counts as "-".
    const bool plus = sign == "+";
    SignedCommandStep step;
    step.command.text = QByteArray(plus ? "+" : "-") + command.word;
    step.command.advance = int(step.command.text.size());
    step.nextSign = plus ? "-" : "+";
    return step;
}
