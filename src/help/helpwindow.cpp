#include "help/helpwindow.h"

#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QEvent>

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form8"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk Help - Readme"));
    setFixedSize(Twips::toPixels(6855), Twips::toPixels(5175));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

bool HelpWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        MakeTopmost(this);
    return QWidget::event(event);
}
