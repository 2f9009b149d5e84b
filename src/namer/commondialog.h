#pragma once

#include <QString>

#include <optional>

class QWidget;

// The program's one file dialog, shared by the export and the File menu.
// It remembers the last confirmed path and offers it at its next opening.
class CommonDialog
{
public:
    enum class Kind { Open, SaveAs };

    static const QString ScriptFileFilter;

    // Shows the dialog modally over the program's active window (else
    // `parent`). The chosen full path, or nothing on a cancel or a failure.
    // The dialog's object name is "CommonDialog1".
    std::optional<QString> AskFileName(QWidget* parent, Kind kind);

    const QString& fileName() const { return m_fileName; }
    void clearFileName() { m_fileName.clear(); }

private:
    QString m_fileName;
};
