#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// Shared helpers of the form tests.
namespace TestUtil {

// The program's look (style and fonts), as the program itself sets it.
void applyLook();

// Runs `action` on the next modal widget that opens while the test waits
// in a modal loop; polled every 10 ms for up to `timeoutMs`.
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// A dialog of fixed size with a close box only and an icon in 16 and 32
// pixels: its name, caption and client size in twips.
void verifyFixedDialog(QWidget* dialog, const QString& name, const QString& caption,
                       QSize clientTwips);

// A control of `parent` by its name: its caption (label, text box or
// button), its place in twips, and a caption that fits its width.
void verifyControl(QWidget* parent, const QString& name, const QString& caption,
                   const QRect& twips);

} // namespace TestUtil
