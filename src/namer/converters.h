#pragma once

#include <QByteArray>

#include <array>
#include <span>

// The three character converters. A rule moves the codes of its range
// (both bounds included) by its shift; each input code is tested against
// every rule of its table, never the code that an earlier rule gave.
struct ConversionRule
{
    int first;
    int last;
    int shift;
};

using ConversionTable = std::span<const ConversionRule>;

// "Normal/Funky": letters to their brown forms, digits to the gold ones.
inline constexpr std::array<ConversionRule, 8> NormalFunkyRules{{
    {65, 90, +128},
    {97, 122, +128},
    {193, 218, -128},
    {225, 250, -128},
    {48, 57, -30},
    {176, 185, -30},
    {18, 27, +30},
    {146, 155, +30},
}};

// "Largecase/Smallcase".
inline constexpr std::array<ConversionRule, 8> LargecaseSmallcaseRules{{
    {65, 90, +32},
    {97, 122, -32},
    {193, 218, +32},
    {225, 250, -32},
    {48, 57, +128},
    {176, 185, -128},
    {18, 27, +128},
    {146, 155, -128},
}};

// "Letter/Pixel (@, *)": the drawing characters of a flood sign and the
// two pixel characters swap.
inline constexpr std::array<ConversionRule, 4> LetterPixelRules{{
    {42, 42, 1 - 42},
    {64, 64, 139 - 64},
    {1, 1, 42 - 1},
    {139, 139, 64 - 139},
}};

unsigned char convertCode(ConversionTable table, unsigned char code);
QByteArray convertText(ConversionTable table, const QByteArray& text);
