/*
 * Wires the main window's controls to two dialogs: the frames dialog comes from a holder that is
 * given a factory, while a new clipboard viewer is created at each request.
 */
#include "namer/namerdialogs.h"

#include "app/mainwindow.h"
#include "namer/clipboardviewer.h"
#include "namer/framesdialog.h"

#include <QAction>
#include <QPushButton>

NamerDialogs::NamerDialogs(MainWindow* mainWindow)
    : QObject(mainWindow), m_mainWindow(mainWindow),
      m_framesDialog([mainWindow] { return new FramesDialog(mainWindow); })
{
    QPushButton* edit = mainWindow->button("Command15");
    connect(edit, &QPushButton::clicked, this, &NamerDialogs::openFramesDialog);
    // The menu item clicks the button, so it does nothing while the button is disabled.
    connect(mainWindow->menuAction("m_animation"), &QAction::triggered, edit, &QPushButton::click);
    connect(mainWindow->menuAction("m_clipboard"), &QAction::triggered, this,
            &NamerDialogs::openClipboardViewer);
}

void NamerDialogs::openFramesDialog()
{
    m_framesDialog.get()->showModally();
}

void NamerDialogs::openClipboardViewer()
{
    auto* viewer = new ClipboardViewer(m_mainWindow);
    viewer->showModally();
}
