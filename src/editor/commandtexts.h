#pragma once

#include <QByteArray>

#include <array>

// The console commands that the tool buttons of the script editor insert.

struct CommandText
{
    QByteArray text;
    int advance = 0; // the caret's place after insertion, from the text's start
};

// A button that asks for a value. A binding ("B", "A") ends in a blank and
// two double quotes, the caret between them, and takes its separator before
// it asks; the others end with the answer and take it after an answer.
struct PromptedCommand
{
    const char* button;
    const char* prompt;
    const char* word;
    bool binding;
};

inline constexpr std::array<PromptedCommand, 7> PromptedCommands = {{
    {"Command1", "Enter a key to bind:", "bind ", true},
    {"Command2", "Enter a function to alias:", "alias ", true},
    {"Command10", "Enter what you want to say:", "say ", false},
    {"Command18", "Enter an impulse number you want to initiate:", "impulse ", false},
    {"Command12", "Enter what you want to echo:", "echo ", false},
    {"Command13", "Enter path for sound to play:", "play ", false},
    {"Command14", "Enter your name:", "name ", false},
}};

// The command text of a prompted command with its answer, taken as typed.
CommandText PromptedCommandText(const PromptedCommand& command, const QByteArray& answer);

// A button that inserts a fixed text, with or without the separator rule.
struct FixedCommand
{
    const char* button;
    const char* text;
    bool separatorRule;
};

inline constexpr std::array<FixedCommand, 4> FixedCommands = {{
    {"Command23", "wait", true},
    {"Command11", "bf", true},
    {"Command17", ";", false},
    {"Command16", "\"", false},
}};

// "Run", "Jump" and "Attack": the sign box tells the sign of the next press.
struct SignedCommand
{
    const char* button;
    const char* signBox;
    const char* word;
};

inline constexpr std::array<SignedCommand, 3> SignedCommands = {{
    {"Command7", "Text2", "speed"},
    {"Command8", "Text3", "jump"},
    {"Command9", "Text4", "attack"},
}};

// The command text for the sign that the box shows, and the box's next sign:
// "+" inserts "+" and the word and turns the box to "-"; "-" the reverse.
struct SignedCommandStep
{
    CommandText command;
    QByteArray nextSign;
};
SignedCommandStep SignedCommandText(const SignedCommand& command, const QByteArray& sign);
