/*
 * Makes the program's fonts through one helper that sizes them in pixels, and installs the style
 * and the default font on the application.
 */
#include "platform/look.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>

namespace {

QFont pixelFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    // For example, 8.25 points give 11 pixels. The lower bound of 1 is needed because Qt refuses a
    // pixel size of zero or less.
    font.setPixelSize(std::max(1, int(std::lround(points * 4.0 / 3.0))));
    font.setBold(bold);
    font.setStyleHint(family.contains(QLatin1String("Mono")) ? QFont::TypeWriter
                                                             : QFont::SansSerif);
    return font;
}

} // namespace

namespace Look {

QFont fixedsys(double points)
{
    return pixelFont(QStringLiteral("DejaVu Sans Mono"), points, false);
}

QFont sansSerif(double points, bool bold, bool underline)
{
    QFont font = pixelFont(QStringLiteral("DejaVu Sans"), points, bold);
    font.setUnderline(underline);
    return font;
}

QFont arialBlack(double points)
{
    return pixelFont(QStringLiteral("DejaVu Sans"), points, true);
}

void apply(QApplication& app)
{
    // create() gives null for a style it does not know; the current style then stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    app.setFont(sansSerif(8.25));
}

} // namespace Look
