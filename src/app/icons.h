#pragma once

#include <QIcon>

// The program's own icons, drawn at start.
namespace Icons {

// The program icon: a gold "V" on a brown tile.
QIcon program();

} // namespace Icons
