#include "editor/scripteditor.h"

#include "platform/bytetextedit.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QEvent>

ScriptEditor::ScriptEditor(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk"));

    m_text = new ByteTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setFont(Look::fixedsys(9));
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    resize(Twips::toPixels(4335), Twips::toPixels(4815));
    FitEditorText();
}

void ScriptEditor::DockEditor(const QWidget* mainWindow, QSize pictureTwips)
{
    const QRect main = Twips::outerRect(mainWindow);
    const QSize client = Twips::clientSize(mainWindow);
    Twips::setOuterRect(this, main.left(), main.top() + main.height() - client.height(),
                        pictureTwips.width() + 240, pictureTwips.height() + 240);
    FitEditorText();
}

void ScriptEditor::FitEditorText()
{
    const QSize client = Twips::clientSize(this);
    Twips::place(m_text, 1080, 0, qMax(0, client.width() - 1080), client.height());
}

void ScriptEditor::PlaceBesideEditor(QWidget* dialog)
{
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    const QRect editor = Twips::outerRect(this);
    Twips::moveOuter(dialog, editor.left() + editor.width(), editor.top());
}

bool ScriptEditor::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        MakeTopmost(this);
    return QWidget::event(event);
}

void ScriptEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!isMinimized())
        FitEditorText();
}
