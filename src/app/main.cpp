/*
 * Starts the program: it shows the splash window, whose callback creates the main window on the
 * first call, and runs the event loop.
 */
#include "app/mainwindow.h"
#include "app/splashwindow.h"
#include "platform/look.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    // Window placement and the always-on-top band need X11.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vusk"));
    // Hiding or closing windows must not end the loop; MainWindow::shutDown does that with an
    // explicit exit.
    QApplication::setQuitOnLastWindowClosed(false);
    Look::apply(app);

    std::unique_ptr<MainWindow> mainWindow;
    SplashWindow splash([&mainWindow] {
        if (!mainWindow)
            mainWindow = std::make_unique<MainWindow>();
        mainWindow->show();
    });
    splash.show();
    splash.activateWindow();
    return app.exec();
}
