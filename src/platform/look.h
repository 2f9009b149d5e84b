#pragma once

#include <QFont>

class QApplication;

// Fonts and the look of the program. The original fonts are replaced:
// "Fixedsys" by DejaVu Sans Mono, "MS Sans Serif" by DejaVu Sans and
// "Arial Black" by DejaVu Sans bold, sized in pixels (a point is 4/3 pixel).
namespace Look {

QFont fixedsys(double points);
QFont sansSerif(double points, bool bold = false, bool underline = false);
QFont arialBlack(double points);

// Style, palette and default font ("MS Sans Serif" 8.25) for the whole
// program; the program and the form tests call it.
void apply(QApplication& app);

} // namespace Look
