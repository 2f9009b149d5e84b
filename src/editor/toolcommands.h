#pragma once

#include <QObject>

class ByteLineEdit;
class ScriptEditor;
struct FixedCommand;
struct PromptedCommand;
struct SignedCommand;

// The tool buttons of the script editor that insert a console command at
// the caret, directly or after asking for a value, and "Paste". It connects
// itself to the editor's buttons by their names.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    explicit ToolCommands(ScriptEditor* editor);

    void RunPrompted(const PromptedCommand& command);
    void RunFixed(const FixedCommand& command);
    void RunSigned(const SignedCommand& command);
    void Paste();

private:
    ScriptEditor* m_editor;
};
