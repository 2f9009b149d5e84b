#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { Exclamation, Information };

// A modal message box with an OK button only. Its parent is the program's
// active window (else `fallbackParent`), so that it never opens behind an
// always-on-top window. Its object name is "MessageBox".
void ShowMessage(QWidget* fallbackParent, const QString& title, const QString& text,
                 MessageIcon icon);
