#pragma once

#include "editor/editordialogs.h"
#include "namer/commondialog.h"
#include "namer/playback.h"
#include "platform/windowholder.h"

#include <QByteArray>
#include <QMainWindow>

#include <array>

class ByteLineEdit;
class ByteTextEdit;
class CharacterPicker;
class CharacterPicture;
class HelpWindow;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class ScriptEditor;

// The main window (Form1), the Ascii Namer. It owns the eight frames, the
// file dialog, the script editor's dialogs, and the script editor and help
// windows, which it lays out whenever it is shown, minimised or restored.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The frames, numbered 1 to 8.
    const QByteArray& FrameText(int frame) const { return m_frameText[frame - 1]; }
    void setFrameText(int frame, const QByteArray& text) { m_frameText[frame - 1] = text; }
    // The frame whose option is selected.
    int currentFrame() const;
    // The number that the frame-number label Label1 shows.
    int frameLabelNumber() const;

    void StoreCurrentFrame();
    void SelectFrame(int frame);
    // Selects option k by code, which runs its Click (SelectFrame).
    void selectFrameOption(int frame);
    void PreviousFrame();
    void NextFrame();
    void ClearCurrentFrame();
    void ClearAllFrames();
    // One tick of Timer1: a playback step, then UpdateFileMenu.
    void timerTick();
    void UpdateFileMenu();
    PlaybackFlags& playback() { return m_playback; }

    // The script editor and help windows, created hidden when needed.
    ScriptEditor* scriptEditor();
    HelpWindow* helpWindow();
    // Lays the editor over Picture1.
    void dockScriptEditor();

    CommonDialog& commonDialog() { return m_commonDialog; }
    CharacterPicker* characterPicker() const { return m_characterPicker; }

    // Controls, by their names.
    ByteTextEdit* Text3() const { return m_text3; }
    ByteLineEdit* Text1() const { return m_text1; }
    ByteLineEdit* Text2() const { return m_text2; }
    QLabel* Label1() const { return m_label1; }
    CharacterPicture* Picture1() const { return m_picture1; }
    CharacterPicture* Picture2() const { return m_picture2; }
    QRadioButton* option(int frame) const { return m_options[frame - 1]; }
    QPushButton* button(const char* name) const;
    QAction* menuAction(const char* name) const;

    // Ends the program at once: nothing is asked, nothing saved.
    void shutDown();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls(QWidget* client);
    void createMenus();
    void connectFrameControls();
    void load();
    void layoutWindows();

    std::array<QByteArray, 8> m_frameText;
    PlaybackFlags m_playback;
    CommonDialog m_commonDialog;
    EditorDialogs m_editorDialogs;
    WindowHolder<ScriptEditor> m_scriptEditor;
    WindowHolder<HelpWindow> m_helpWindow;

    CharacterPicture* m_picture1 = nullptr;
    CharacterPicture* m_picture2 = nullptr;
    ByteLineEdit* m_text1 = nullptr;
    ByteLineEdit* m_text2 = nullptr;
    ByteTextEdit* m_text3 = nullptr;
    QLabel* m_label1 = nullptr;
    std::array<QRadioButton*, 8> m_options{};
    QTimer* m_timer1 = nullptr;
    CharacterPicker* m_characterPicker = nullptr;
    bool m_shuttingDown = false;
};
