#pragma once

#include <QDialog>

#include <array>

class ByteLineEdit;
class MainWindow;

// The frames dialog (Form10): all eight frames at once, box k (Text1 to
// Text8) for frame k. Modal; "Ok" stores every box into the frames and
// shows the current frame in the main window, "Cancel" and the close box
// store nothing. "Ok" and "Cancel" hide it; its close box destroys it.
class FramesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FramesDialog(MainWindow* mainWindow);

    // Centres the dialog on the screen and shows it modally over the main
    // window; returns once it is hidden or its close box has destroyed it.
    void showModally();

    ByteLineEdit* box(int frame) const { return m_boxes[frame - 1]; }

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    // The work of every showing: topmost, boxes refilled, the current
    // frame's box focused with its caret at the end.
    void activate();
    void focusCurrentBox();
    void ok();
    void cancel();

    MainWindow* m_mainWindow;
    std::array<ByteLineEdit*, 8> m_boxes{};
};
