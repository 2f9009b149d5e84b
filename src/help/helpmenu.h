#pragma once

#include <QObject>
#include <QPointer>

class HelpWindow;
class MainWindow;

// The main window's Help menu: "How To Use Vusk..." opens the help window
// on its Readme page, "About Vusk..." shows the About box.
class HelpMenu : public QObject
{
    Q_OBJECT

public:
    explicit HelpMenu(MainWindow* mainWindow);

    void HowToUse();
    void About();

private:
    MainWindow* m_mainWindow;
    // The help window that is centred again once it has been framed.
    QPointer<HelpWindow> m_centredWhenFramed;
};
