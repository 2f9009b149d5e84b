#pragma once

// Helpers that the tests of the script editor's dialogs share.

#include "editor/editordialogs.h"
#include "editor/scripteditor.h"
#include "platform/bytetextedit.h"

#include "testutil.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace DialogTest {

// Presses an opener of the editor; once its modal dialog shows, `act`
// runs on it and must leave it. Returns when the dialog has gone.
inline void open(ScriptEditor* editor, const char* opener, std::function<void(QWidget*)> act)
{
    TestUtil::whenModal(std::move(act));
    editor->button(opener)->click();
}

inline QWidget* control(QWidget* dialog, const char* name)
{
    return dialog->findChild<QWidget*>(QLatin1String(name));
}

// The centre of a control, in the dialog window's coordinates.
inline QPoint centreOf(QWidget* dialog, const char* name)
{
    QWidget* widget = control(dialog, name);
    return widget->mapTo(dialog, widget->rect().center());
}

// A click as the user makes it, through the window.
inline void click(QWidget* dialog, const char* name, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(dialog->windowHandle(), button, {}, centreOf(dialog, name));
}

// The close box.
inline void closeBox(QWidget* dialog)
{
    dialog->windowHandle()->close();
}

enum class Extras { Hidden, Shown };

// A fresh start of the run: no flags and no dialogs yet, and a script
// editor connected to them as the main window connects its editors.
inline ScriptEditor* startRun(std::unique_ptr<EditorDialogs>& dialogs, Extras extras)
{
    dialogs = std::make_unique<EditorDialogs>();
    auto* editor = new ScriptEditor;
    dialogs->connectEditor(editor);
    if (extras == Extras::Shown)
        editor->toggleExtras();
    return editor;
}

inline void endRun(std::unique_ptr<EditorDialogs>& dialogs, ScriptEditor* editor)
{
    delete editor;
    dialogs.reset();
}

// Sets the script text and selection, presses an opener and `act`s on its
// dialog, then checks the script and its caret.
inline void verifyInsertion(ScriptEditor* editor, const QByteArray& text, int selStart,
                            int selLength, const char* opener, std::function<void(QWidget*)> act,
                            const QByteArray& expected, int caret)
{
    editor->text()->setBytes(text);
    editor->text()->setSelection(selStart, selLength);
    open(editor, opener, std::move(act));
    QCOMPARE(editor->text()->bytes(), expected);
    QCOMPARE(editor->text()->selStart(), caret);
    QCOMPARE(editor->text()->selLength(), 0);
}

} // namespace DialogTest
