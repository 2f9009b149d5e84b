#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Places and sizes in twips, the unit in which every window of the program
// is laid out: 15 twips are one logical pixel, always.
namespace Twips {

inline constexpr int PerPixel = 15;

int toPixels(double twips);
inline constexpr int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

// A rectangle given in twips, in pixels.
QRect toPixels(int left, int top, int width, int height);

// Places a control by a twips rectangle relative to its parent's client area.
void place(QWidget* control, int left, int top, int width, int height);

// Client size of a window (for a main window: without its menu bar).
QSize clientSize(const QWidget* window);

// The window's outer rectangle (frame included) in twips, in screen space.
QRect outerRect(const QWidget* window);

// Moves a window so that its outer rectangle starts at (left, top), in
// twips; fractions of a pixel are rounded.
void moveOuter(QWidget* window, double left, double top);

// Gives a window an outer rectangle in twips. A window that the window
// manager has not framed yet is sized by the frame of the last framed
// window, the best guess there is.
void setOuterRect(QWidget* window, int left, int top, int width, int height);

// Size of the screen the program runs on, in twips.
QSize screenSize();

// Frame margins of a window, or the last frame seen on any window while
// this one has none yet.
QMargins frameMargins(const QWidget* window);

} // namespace Twips
