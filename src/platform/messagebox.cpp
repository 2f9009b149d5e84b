#include "platform/messagebox.h"

#include "platform/windowroutines.h"

#include <QMessageBox>

void ShowMessage(QWidget* fallbackParent, const QString& title, const QString& text,
                 MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                     : QMessageBox::Information,
                    title, text, QMessageBox::Ok, ActiveWindowOr(fallbackParent));
    box.setObjectName(QStringLiteral("MessageBox"));
    // Above the always-on-top script editor also when the main window is
    // the active one. Set on the widget before its first showing, which
    // keeps it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}
