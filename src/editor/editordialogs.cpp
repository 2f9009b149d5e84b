/*
 * Opens the direction, colour and weapon dialogs from an editor's buttons and inserts the
 * resulting command into that editor's text. Each Open method gets its dialog, places it,
 * activates it, runs it with ShowModal and inserts only after a choice. The direction flags and
 * the weapon choice live here, so they outlast both the editor windows and the dialogs.
 */
#include "editor/editordialogs.h"

#include "editor/colourdialog.h"
#include "editor/directiondialog.h"
#include "editor/insertion.h"
#include "editor/scripteditor.h"
#include "editor/weapondialog.h"
#include "platform/showmodal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

EditorDialogs::EditorDialogs(QObject* parent)
    : QObject(parent), m_directionDialog([this] { return new DirectionDialog(m_direction); }),
      m_colourDialog([] { return new ColourDialog; }),
      m_weaponDialog([this] { return new WeaponDialog(m_weapon); })
{
    // The dialogs are windows of their own; they go before the application.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &EditorDialogs::deleteDialogs);
}

EditorDialogs::~EditorDialogs()
{
    deleteDialogs();
}

void EditorDialogs::deleteDialogs()
{
    // This runs at aboutToQuit and again from the destructor, so existing() has to be null for a
    // dialog already deleted; deleting null does nothing.
    delete m_directionDialog.existing();
    delete m_colourDialog.existing();
    delete m_weaponDialog.existing();
}

void EditorDialogs::connectEditor(ScriptEditor* editor)
{
    const std::pair<const char*, const char*> directions[] = {
        {"Command3", "move"}, {"Command4", "swim"}, {"Command5", "turn"}, {"Command6", "look"}};
    for (const auto& [name, verb] : directions) {
        // The lambda holds its own copy of the verb, and the connection ends when either the
        // button or this controller is destroyed.
        connect(editor->button(name), &QPushButton::clicked, this,
                [this, editor, verb = QByteArray(verb)] { OpenDirection(editor, verb); });
    }
    connect(editor->button("Command15"), &QPushButton::clicked, this,
            [this, editor] { OpenColour(editor); });
    connect(editor->button("Command20"), &QPushButton::clicked, this,
            [this, editor] { OpenWeapon(editor); });
}

void EditorDialogs::OpenDirection(ScriptEditor* editor, const QByteArray& verb)
{
    m_direction.MoveVerb = verb;
    // If the editor is destroyed while the dialog runs, this pointer turns null and the insertion
    // is skipped.
    QPointer<ScriptEditor> opener(editor);
    DirectionDialog* dialog = m_directionDialog.get();
    editor->PlaceBesideEditor(dialog);
    dialog->Activate();
    // The insertion is the dialog's deactivation: it follows a pick, never
    // the close box.
    if (ShowModal(dialog, editor) && opener)
        InsertDirection(opener);
}

void EditorDialogs::InsertDirection(ScriptEditor* editor)
{
    // Empty after the centre picture. The close box leaves the previous word in place, so this
    // test alone would not stop an insertion then.
    if (m_direction.MoveDirection.isEmpty())
        return;
    const DialogCommand command = DirectionCommand(
        m_direction.flags.isOn(m_direction.MoveDirection), m_direction.MoveDirection);
    Insertion::Run(editor->text(), command.text, command.advance, true);
}

void EditorDialogs::OpenColour(ScriptEditor* editor)
{
    QPointer<ScriptEditor> opener(editor);
    ColourDialog* dialog = m_colourDialog.get();
    editor->PlaceBesideEditor(dialog);
    dialog->Activate();
    // ShowModal is tested first: the close box deletes the dialog, so result() and the captions
    // are read only after it returns true.
    if (!ShowModal(dialog, editor) || dialog->result() != QDialog::Accepted || !opener)
        return;
    const DialogCommand command = ColourCommand(dialog->upperCaption(), dialog->lowerCaption());
    Insertion::Run(opener->text(), command.text, command.advance, true);
}

void EditorDialogs::OpenWeapon(ScriptEditor* editor)
{
    QPointer<ScriptEditor> opener(editor);
    WeaponDialog* dialog = m_weaponDialog.get();
    editor->PlaceBesideEditor(dialog);
    dialog->Activate();
    if (!ShowModal(dialog, editor) || dialog->result() != QDialog::Accepted || !opener)
        return;
    Insertion insertion(opener->text());
    insertion.TakeCaret();
    insertion.AddSeparator();
    // The advance counts from the start of the command, so the separator added above is not part
    // of it.
    const DialogCommand command =
        GiveCommand(m_weapon.GiveWeapon, m_weapon.GiveAmmo, dialog->amount());
    insertion.Insert(command.text);
    insertion.PlaceCaret(command.advance);
    // The weapon dialog gives the focus to the editor window, not its text.
    opener->activateWindow();
}
