/*
 * Maps text byte by byte through a rule table, so its length stays the same.
 */
#include "namer/converters.h"

unsigned char convertCode(ConversionTable table, unsigned char code)
{
    int converted = code;
    for (const ConversionRule& rule : table) {
        // Testing code rather than converted keeps swaps intact: 42 becomes 1, and the later rule
        // for 1 does not turn it back.
        if (rule.first <= code && code <= rule.last)
            converted = code + rule.shift;
    }
    return static_cast<unsigned char>(converted);
}

QByteArray convertText(ConversionTable table, const QByteArray& text)
{
    QByteArray result;
    result.reserve(text.size());
    for (char ch : text)
        result += char(convertCode(table, static_cast<unsigned char>(ch)));
    return result;
}
