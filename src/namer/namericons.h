#pragma once

#include <QIcon>

// The window icons of the export's dialogs, drawn at start in the 16
// colours of a classic icon, at 32 x 32 and 16 x 16 pixels.
namespace NamerIcons {

// The usage chooser's icon: a hand pressing a button.
QIcon usageChooser();

// The key prompt's icon: a notepad with a pencil.
QIcon keyPrompt();

} // namespace NamerIcons
