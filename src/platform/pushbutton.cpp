/*
 * Creates a named button on its parent and places it in twips.
 */
#include "platform/pushbutton.h"

#include "platform/twips.h"

#include <QPushButton>

QPushButton* MakePushButton(QWidget* parent, const char* name, const QString& caption, int left,
                            int top, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Qt makes push buttons inside a QDialog auto-default unless told otherwise.
    button->setAutoDefault(false);
    button->setDefault(false);
    Twips::place(button, left, top, width, height);
    return button;
}
