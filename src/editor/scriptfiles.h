#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class MainWindow;
class ScriptEditor;

// The File menu of the main window for the script editor: New, Open, Save,
// Save As... and Close, and the editor's current file. The current file
// outlives the editor window, so it lives here, with the main window.
class ScriptFiles : public QObject
{
    Q_OBJECT

public:
    explicit ScriptFiles(MainWindow* mainWindow);

    void New();
    void Open();
    void Save();
    void SaveAs();
    void Close();

    // Open for a chosen path: reads the file and shows it in the editor.
    // False, with nothing changed, when the file cannot be read.
    bool OpenFile(const QString& path);
    // Writes the editor's text to a path; a failure is reported. True when
    // the file was written.
    bool WriteScript(const QString& path);

    const QString& CurrentFile() const { return m_currentFile; }

private:
    ScriptEditor* showEditor();
    void setCaption(const QString& fileBase);

    MainWindow* m_mainWindow;
    QString m_currentFile;
};
