#pragma once

#include "editor/dialogcommands.h"
#include "platform/windowholder.h"

#include <QObject>

class ColourDialog;
class DirectionDialog;
class ScriptEditor;
class WeaponDialog;

// The script editor's direction, colour and weapon dialogs, opened by
// "Move", "Swim", "Turn", "Look", "Color" and "Give", and the state that
// they keep for the whole run. One controller serves every script editor
// window of the run and belongs to the application: closing the editor
// window leaves the direction flags and the dialogs as they are.
class EditorDialogs : public QObject
{
    Q_OBJECT

public:
    // Connects an editor's six buttons to the run's controller, which is
    // created with the first editor.
    static EditorDialogs* attach(ScriptEditor* editor);
    ~EditorDialogs() override;

    void OpenDirection(ScriptEditor* editor, const QByteArray& verb);
    void OpenColour(ScriptEditor* editor);
    void OpenWeapon(ScriptEditor* editor);

    const DirectionState& directionState() const { return m_direction; }

private:
    explicit EditorDialogs(QObject* parent);
    void connectEditor(ScriptEditor* editor);
    void InsertDirection(ScriptEditor* editor);
    void deleteDialogs();

    DirectionState m_direction;
    WeaponState m_weapon;
    WindowHolder<DirectionDialog> m_directionDialog;
    WindowHolder<ColourDialog> m_colourDialog;
    WindowHolder<WeaponDialog> m_weaponDialog;
};
