/*
 * Holds the fixed tables behind the Atlas page and hands them out as constant references or as
 * freshly built byte strings. A label's number is the common key: N selects entry N - 1 of the
 * label table, marks the pointer lines that belong to it and picks its description text. The page
 * builds its controls from the two tables once, then asks for a description by number when a label
 * is pressed. A line carries no picture of its own and takes that of its label.
 */
#include "help/atlascontent.h"

namespace Atlas {

namespace {

// The corner is chosen per label so that the box has room, since the placement code does no
// clamping. Label t1 starts at 120 + 5160 = 5280 twips on the window, so a box 2415 wide opening
// to the right would end at 7695, past the window's 6855; opening to the left it starts at 2865.
constexpr PlacementCorner LeftBelow{Horizontal::Left, Vertical::Below};
constexpr PlacementCorner LeftAbove{Horizontal::Left, Vertical::Above};
constexpr PlacementCorner RightBelow{Horizontal::Right, Vertical::Below};
constexpr PlacementCorner RightAbove{Horizontal::Right, Vertical::Above};

constexpr Picture Main = Picture::MainWindow;
constexpr Picture Editor = Picture::ScriptEditor;

// The order is fixed: the label named tN must stay at index N - 1, because the page's handlers,
// the pointer lines and descriptionText all go by that number. Moving an entry means renumbering
// the lines below. Labels in the lower part of a picture open upwards: t4 starts at 600 + 3000 =
// 3600 on the window, and a box 1455 high below that point would run to 5055, past the picture's
// bottom edge at 4575.
const std::array<LabelSpec, LabelCount> Labels{{
    {"t1", "Animation Frames", Main, 5160, 960, 1335, LeftBelow,
     "These are frames supplied for nick animations and flood signs. To use, click on a frame. "
     "Changes can then be made through the \"Current Selection\" textbox."},
    {"t2", "Charactor Convertor", Main, 5160, 1680, 1455, LeftBelow,
     "These are special functions supplied for translation of the text in the \"Current "
     "Selection\" text box. To use, select a desired part of text in the \"Current Selection\" "
     "textbox, and click on a button."},
    {"t3", "Frame Controls", Main, 5160, 2040, 1095, LeftBelow,
     "These are controls for the eight \"Animation Frames\" above. To use, click on a button "
     "with the desired function. (F1 = first frame; Rew = rewind; /\\ = previous frame; \\/ = "
     "next frame; Fow = play; F8 = last frame)"},
    {"t4", "Current Selection", Main, 5160, 3000, 1215, LeftAbove,
     "This is the place where ascii symbols are collected. It is also where animation frames "
     "are displayed and modified. To use, click on it to make it focused. Then select ascii "
     "symbols to add, or key-in text directly."},
    {"t5", "Exit", Main, 3960, 3240, 255, RightAbove,
     "This is where you exit. Method of usage is self explanitory."},
    {"t6", "Frame Clippers", Main, 2880, 3720, 1095, RightAbove,
     "These are buttons designed to save frames to the clipboard, or distribute them to a "
     "certain directory. To use, click on the button with the desired function. (Copy Cur. = "
     "copy current frame; Copy All = copy all frames)"},
    {"t7", "Frame Clearers", Main, 2040, 3240, 1095, RightAbove,
     "These are buttons used to clear animation frames. To use, click on a button with the "
     "desired function. (Clear Cur. = clear current frame; Clear All = clear all frames)"},
    {"t8", "Highlighted", Main, 1320, 3720, 855, RightAbove,
     "This is where the highlighted ascii symbols in the \"Ascii Code Menu\" are displayed and "
     "interpreted in their original form. (Textbox to the left shows the ascii code; Textbox "
     "to the right shows the ascii symbol)"},
    {"t9", "Ascii Code Menu", Main, 480, 3240, 1215, RightAbove,
     "This is where all the Quake ascii symbols are listed. To use, move your cursor over the "
     "desired ascii symbol, and click. (Green box highlights the ascii code; Red box "
     "highlights the ascii symbol)"},
    {"t10", "Menu Bar", Main, 0, 3720, 735, RightAbove,
     "These are the main functions, catoagorized into file, edit, and help. To use, click on "
     "the desired menu option."},
    {"t11", "Basic Tools", Editor, 2640, 120, 855, RightBelow,
     "These are the most fundamental elements of scripting. To use, click on the desired "
     "button. (B = bind; A = alias)"},
    {"t12", "Action Tools", Editor, 2640, 840, 975, RightBelow,
     "This group of buttons contains the most commonly used actions of the player. To use, "
     "click on the button with the desired function."},
    {"t13", "Extra Tools", Editor, 2640, 1680, 855, RightBelow,
     "These buttons are extras that cannot be catagorized. To use, click on the button with "
     "the desired function. (Paste = paste clipboard text to the \"Text Area\"; Show/Hide "
     "Extras = Show/Hide less used buttons)"},
    {"t14", "Notify Tools", Editor, 2640, 2040, 855, RightBelow,
     "This group of buttons contains the most commonly used notifyers of the player. To use, "
     "click on the button with the desired function."},
    {"t15", "Setting Tools", Editor, 2640, 2520, 975, RightAbove,
     "This group of buttons contains the most commonly applied settings of the player. To "
     "use, click on the button with the desired function."},
    {"t16", "Cheat Tools", Editor, 2640, 2880, 855, RightAbove,
     "This group of buttons contains the most commonly used cheats of the player. To use, "
     "click on the button with the desired function."},
    {"t17", "Text Area", Editor, 2040, 3360, 735, RightAbove,
     "This column contains the text of the script. To use, key-in text."},
    {"t18", "Tool Area", Editor, 960, 3720, 735, RightAbove,
     "This column contains all the buttons. To use, click on the desired button."},
}};

// The second field is the label number, which also decides the picture that the line is drawn on.
// In the first pair, Line1 runs down x = 4680 beside the area, and Line2 leaves it at y = 1080 for
// x = 5160, the left edge of t1, whose height covers 960 to 1215. Moving a label therefore means
// moving the end of its line too. The declared size must match the entries: a missing one would be
// zero-filled, and its label 0 would index before the start of the label table. Line18 and Line19
// are absent here because the page's separators bear those names.
const std::array<LineSpec, 38> PointerLines{{
    {"Line1", 1, 4680, 360, 4680, 1680},    {"Line2", 1, 4680, 1080, 5160, 1080},
    {"Line3", 2, 4200, 1800, 4200, 1440},   {"Line4", 2, 4200, 1680, 5160, 1800},
    {"Line5", 3, 4680, 1800, 4680, 2640},   {"Line6", 3, 4680, 2160, 5160, 2160},
    {"Line20", 4, 4200, 2040, 4200, 2400},  {"Line21", 4, 4200, 2280, 5160, 3120},
    {"Line7", 5, 4080, 2640, 4080, 3240},   {"Line8", 6, 3120, 2760, 3960, 2760},
    {"Line9", 6, 3480, 2760, 3480, 3720},   {"Line10", 7, 2160, 2760, 3000, 2760},
    {"Line11", 7, 2520, 2760, 2520, 3240},  {"Line12", 8, 2160, 1920, 2880, 1920},
    {"Line13", 8, 2520, 1920, 1800, 3240},  {"Line22", 8, 1800, 3240, 1800, 3720},
    {"Line14", 9, 1080, 2520, 1080, 3240},  {"Line17", 9, 1080, 3240, 2280, 840},
    {"Line15", 10, 600, 360, 0, 360},       {"Line16", 10, 360, 360, 360, 3720},
    {"Line23", 11, 600, 360, 600, 120},     {"Line24", 11, 600, 240, 2640, 240},
    {"Line25", 12, 600, 480, 600, 1560},    {"Line26", 12, 600, 960, 2640, 960},
    {"Line27", 13, 600, 1680, 600, 1920},   {"Line28", 13, 600, 1800, 2640, 1800},
    {"Line29", 14, 600, 2040, 600, 2400},   {"Line30", 14, 600, 2160, 2640, 2160},
    {"Line31", 15, 600, 2760, 600, 2520},   {"Line32", 15, 600, 2640, 2640, 2640},
    {"Line33", 16, 600, 2880, 600, 3120},   {"Line34", 16, 600, 3000, 2640, 3000},
    {"Line35", 17, 600, 3240, 2160, 3240},  {"Line36", 17, 1320, 3240, 1320, 3480},
    {"Line37", 17, 2040, 3480, 1320, 3480}, {"Line38", 18, 480, 3240, 0, 3240},
    {"Line39", 18, 240, 3240, 240, 3840},   {"Line40", 18, 960, 3840, 240, 3840},
}};

// The line breaks are set by hand, so a change of wording may mean dividing the lines again.
// Trailing spaces are part of the text, and "in-" has none because its word carries on in the next
// line. A line too wide for its box would be wrapped once more by the box.
const char* const EditorNoteLines[] = {
    "The Script Editor provided ",
    "in Vusk is powerful, yet not ",
    "complete. Only the most ",
    "basic commands are ",
    "provided as buttons. If you ",
    "want to go deep into ",
    "scripting, try Dremt, the ",
    "separate program that the ",
    "maker of Vusk wrote for ",
    "players who want a ",
    "thorough and truly in-",
    "depth knowledge of Quake ",
    "scripting.",
};

} // namespace

// The reference is to a table that lasts as long as the program, so callers may keep references to
// its entries.
const std::array<LabelSpec, LabelCount>& labels()
{
    return Labels;
}

// Entries are in label order rather than in the order of their names, so look a line up by its
// fields and not by its index.
const std::array<LineSpec, 38>& pointerLines()
{
    return PointerLines;
}

QByteArray descriptionText(int n)
{
    // Numbers outside the table, such as 0 or 19, give an empty text instead of an out-of-range
    // read; 18 reads index 17, the last entry.
    if (n < 1 || n > LabelCount)
        return QByteArray();
    // The bytes are copied, so the caller may change its text without touching the table.
    return QByteArray(Labels[n - 1].description);
}

QByteArray editorNote()
{
    QByteArray note;
    // The conversion to QByteArray is needed because two plain character pointers cannot be added.
    // The last line gets its CR LF as well, so the note ends with a line break.
    for (const char* line : EditorNoteLines)
        note += QByteArray(line) + "\r\n";
    return note;
}

} // namespace Atlas
