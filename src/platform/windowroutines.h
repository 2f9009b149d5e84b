#pragma once

#include <functional>

class QWidget;

// Window routines that every window of the program uses.

// Puts a window into the always-on-top band through its window handle; the
// window is neither shown, hidden, moved nor activated.
void MakeTopmost(QWidget* window);

// Left = (screen width - window width) / 2, Top = (screen height - window
// height) / 2, outer sizes; nothing keeps the window on the screen.
void CenterOnScreen(QWidget* window);

// Centred over the main window's outer rectangle, the same way.
void CenterOverMain(QWidget* window, const QWidget* mainWindow);

// The window that modal boxes and dialogs take as their parent: the active
// window of the program, else the given fallback.
QWidget* ActiveWindowOr(QWidget* fallback);

// Runs a routine once, as soon as the window manager has framed the window
// (its frame margins become known), so that outer sizes are right. On a
// platform without frames it never runs.
void WhenFramed(QWidget* window, std::function<void()> routine);
