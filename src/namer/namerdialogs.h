#pragma once

#include "platform/windowholder.h"

#include <QObject>

class FramesDialog;
class MainWindow;

// Opens the frames dialog ("Edit" and Edit > "Animation Frames") and the
// clipboard viewer (Edit > "Clipboard Contents") from the main window. The
// frames dialog is kept between openings; the viewer is made afresh each time.
class NamerDialogs : public QObject
{
    Q_OBJECT

public:
    explicit NamerDialogs(MainWindow* mainWindow);

    void openFramesDialog();
    void openClipboardViewer();

private:
    MainWindow* m_mainWindow;
    WindowHolder<FramesDialog> m_framesDialog;
};
