#pragma once

#include <QIcon>

// The script editor's icon: a notepad with a spiral binding and ruled lines,
// drawn at first use.
QIcon NotepadIcon();
