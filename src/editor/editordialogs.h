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
// they keep for the whole run. One controller, owned by the main window,
// serves every script editor window of the run: closing the editor window
// leaves the direction flags and the dialogs as they are.
class EditorDialogs : public QObject
{
    Q_OBJECT

public:
    explicit EditorDialogs(QObject* parent = nullptr);
    ~EditorDialogs() override;

    // Connects an editor's six buttons to this controller.
    void connectEditor(ScriptEditor* editor);

    void OpenDirection(ScriptEditor* editor, const QByteArray& verb);
    void OpenColour(ScriptEditor* editor);
    void OpenWeapon(ScriptEditor* editor);

    const DirectionState& directionState() const { return m_direction; }

private:
    void InsertDirection(ScriptEditor* editor);
    void deleteDialogs();

    DirectionState m_direction;
    WeaponState m_weapon;
    WindowHolder<DirectionDialog> m_directionDialog;
    WindowHolder<ColourDialog> m_colourDialog;
    WindowHolder<WeaponDialog> m_weaponDialog;
};
