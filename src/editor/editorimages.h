#pragma once

#include "editor/dialogcommands.h"

#include <QIcon>
#include <QImage>
#include <QPoint>

// The pictures of the script editor's dialogs, drawn by the program: 32 x 32
// pixels in the sixteen standard colours, transparent where nothing is drawn.
namespace EditorImages {

// A raised grey button face carrying an etched triangle that points the
// arrow's way: an arrow that is off.
QImage arrowOff(Arrow arrow);
// A yellow diamond with a black rim and a thick black arrow: an arrow that is on.
QImage arrowOn(Arrow arrow);
// A red no-entry sign: the direction dialog's centre picture.
QImage noEntry();

// The colour squares' drag icon: a stack of sheets under an arrow pointer,
// whose tip is the hot spot.
QImage dragIcon();
inline constexpr QPoint DragIconHotSpot{17, 17};

// The dialogs' window icon: a white-gloved hand with a red cuff pressing a
// grey button.
QImage handPressingButton();
QIcon dialogIcon();

} // namespace EditorImages
