#include "help/helpmenu.h"

#include "app/mainwindow.h"
#include "help/helpwindow.h"
#include "platform/messagebox.h"
#include "platform/windowroutines.h"

#include <QAction>

HelpMenu::HelpMenu(MainWindow* mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow)
{
    connect(mainWindow->menuAction("m_how"), &QAction::triggered, this, &HelpMenu::HowToUse);
    connect(mainWindow->menuAction("m_about"), &QAction::triggered, this, &HelpMenu::About);
}

void HelpMenu::HowToUse()
{
    // A window closed with its close box is created afresh here.
    HelpWindow* help = m_mainWindow->helpWindow();
    help->setHelpOpenReadme(true);
    if (help->windowState() & Qt::WindowMinimized)
        help->setWindowState(help->windowState() & ~Qt::WindowMinimized);
    CenterOverMain(help, m_mainWindow);
    // Outer sizes are right only once the window manager has framed the
    // window: a window shown for the first time is centred again then.
    if (m_centredWhenFramed != help) {
        m_centredWhenFramed = help;
        WhenFramed(help, [this, help] { CenterOverMain(help, m_mainWindow); });
    }
    help->show();
    help->raise();
    help->activateWindow();
    // The window manager may activate the window late or not at all: the
    // activation's work is done here, and the real activation then finds
    // nothing left to do.
    help->Activate();
}

void HelpMenu::About()
{
    ShowMessage(m_mainWindow, QStringLiteral("Vusk"), QStringLiteral("Vusk version 1.21."),
                MessageIcon::Information);
}
