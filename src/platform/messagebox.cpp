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
    box.exec();
}
