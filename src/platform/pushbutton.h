#pragma once

class QPushButton;
class QString;
class QWidget;

// A push button with the program's name for it, placed by a twips rectangle
// on its parent's client area. It is neither the default nor an auto-default
// button, so that Enter presses none in a dialog.
QPushButton* MakePushButton(QWidget* parent, const char* name, const QString& caption, int left,
                            int top, int width, int height);
