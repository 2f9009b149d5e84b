/*
 * Drives the help window through its option buttons, its two push buttons and the main window's
 * menu actions, and checks the page, place and window state that result. Tests build their own
 * windows, so no page or flag passes from one to the next. Most end in verifyPage, which compares
 * the whole visible state of a page and takes the expected text from the resources. The later
 * tests separate hiding the window, which keeps its state, from closing it, which destroys it.
 */
#include "app/mainwindow.h"
#include "help/atlaspage.h"
#include "help/atlaspicture.h"
#include "help/helplabel.h"
#include "help/helpwindow.h"
#include "platform/bytetextedit.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

QByteArray readText(const char* name)
{
    QFile file(QStringLiteral(":/help/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Readme and Tutorial share this one view; switching between them replaces its bytes.
ByteTextEdit* pageView(const HelpWindow* window)
{
    return window->findChild<ByteTextEdit*>(QStringLiteral("Text5"));
}

// The numbers start at 1: Readme is 1, Tutorial 2 and Atlas 3.
QRadioButton* option(const HelpWindow* window, int n)
{
    return window->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(n));
}

QPushButton* button(const HelpWindow* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

// Finds a widget of any class by its object name, for checks that need no more than visibility or
// geometry.
QWidget* child(const HelpWindow* window, const char* name)
{
    return window->findChild<QWidget*>(QLatin1String(name));
}

// The order matters: the value indexes the captions in verifyPage, and the value plus one is the
// option number. Tutorial is 1, so it takes the second caption and Option2.
enum class Page { Readme, Tutorial, Atlas };

// The window must be shown first, because isVisible() is false for the children of a hidden
// window. A failed check returns from this helper alone: the test is marked as failed but its next
// lines still run.
void verifyPage(const HelpWindow* window, Page page)
{
    const bool text = page != Page::Atlas;
    QCOMPARE(pageView(window)->isVisible(), text);
    QCOMPARE(child(window, "Picture1")->isVisible(), page == Page::Atlas);
    // Picture2 opens from a click on the Atlas page, so a page that has just been chosen must not
    // show it.
    QVERIFY(!child(window, "Picture2")->isVisible());
    const char* captions[] = {"Vusk Help - Readme", "Vusk Help - Tutorial", "Vusk Help - Atlas"};
    QCOMPARE(window->windowTitle(), QString(captions[int(page)]));
    QVERIFY(option(window, int(page) + 1)->isChecked());
    // The bytes are compared for the two text pages alone; on the Atlas page the view keeps
    // whatever text it had.
    if (page == Page::Readme)
        QCOMPARE(pageView(window)->bytes(), readText("readme.txt"));
    if (page == Page::Tutorial)
        QCOMPARE(pageView(window)->bytes(), readText("tutorial.txt"));
}

// The message box that the action opens: its title and text, then OK.
void expectMessage(const std::function<void()>& action, const QString& title, const QString& text)
{
    QString seenTitle;
    QString seenText;
    // These start values differ from what is expected, so the comparisons fail if no box appears.
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // The handler is set up before the action runs, since a modal box can hold up the action until
    // it is closed. The values are copied before OK is clicked, while the box still exists.
    TestUtil::whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    action();
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, text);
    QCOMPARE(seenIcon, QMessageBox::Information);
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    // The window is not shown here, so the checks use isHidden(), which reports a widget's own
    // state, where isVisible() would be false throughout.
    void createdState()
    {
        HelpWindow window;
        QCOMPARE(window.objectName(), QString("Form8"));
        QCOMPARE(window.windowTitle(), QString("Vusk Help - Readme"));
        QCOMPARE(Twips::clientSize(&window), QSize(6855, 5175));
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));

        ByteTextEdit* text5 = pageView(&window);
        QCOMPARE(text5->geometry(), Twips::toPixels(0, 0, 6855, 4695));
        QVERIFY(text5->isReadOnly());
        // Title and option already say Readme, but the view is still empty: the text arrives with
        // a click on an option or with an activation that asks for it.
        QVERIFY(text5->bytes().isEmpty());
        QVERIFY(!text5->isHidden());
        QCOMPARE(text5->palette().color(QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(text5->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // The lefts are 960 twips apart and the options 975 wide, so neighbours overlap by 15
        // twips: Readme ends at 1095 and Tutorial starts at 1080.
        const struct
        {
            const char* caption;
            int left;
        } options[] = {{"Readme", 120}, {"Tutorial", 1080}, {"Atlas", 2040}};
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(option(&window, n)->text(), QString(options[n - 1].caption));
            QCOMPARE(option(&window, n)->geometry(),
                     Twips::toPixels(options[n - 1].left, 4800, 975, 255));
            QCOMPARE(option(&window, n)->isChecked(), n == 1);
        }
        QCOMPARE(button(&window, "Command2")->text(), QString("Info"));
        QCOMPARE(button(&window, "Command2")->geometry(), Twips::toPixels(5160, 4800, 495, 255));
        QCOMPARE(button(&window, "Command1")->text(), QString("Exit"));
        QCOMPARE(button(&window, "Command1")->geometry(), Twips::toPixels(5760, 4800, 975, 255));
        // An auto-default button in a dialog can become the default one and then answer the Enter
        // key.
        for (const char* name : {"Command1", "Command2"}) {
            QVERIFY(!button(&window, name)->autoDefault());
            QVERIFY(!button(&window, name)->isDefault());
        }

        // The two texts wait in hidden boxes outside the visible area.
        for (const char* name : {"readme", "tutorial"}) {
            auto* box = window.findChild<ByteTextEdit*>(QLatin1String(name));
            QVERIFY(box);
            QVERIFY(box->isHidden());
            QVERIFY(!window.rect().intersects(box->geometry()));
        }
        QCOMPARE(window.findChild<ByteTextEdit*>("readme")->bytes(), readText("readme.txt"));
        QCOMPARE(window.findChild<ByteTextEdit*>("tutorial")->bytes(), readText("tutorial.txt"));
        QVERIFY(!window.helpOpenReadme());
    }

    void optionsSwitchThePages()
    {
        HelpWindow window;
        window.show();
        option(&window, 2)->click();
        verifyPage(&window, Page::Tutorial);
        option(&window, 3)->click();
        verifyPage(&window, Page::Atlas);
        // The Atlas page leaves the page view's text alone.
        QCOMPARE(pageView(&window)->bytes(), readText("tutorial.txt"));
        option(&window, 1)->click();
        verifyPage(&window, Page::Readme);
    }

    void readmeCoversTheAtlasAgainFromItsStart()
    {
        HelpWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Option1 is checked from the start, but the click is needed to fill the view; without
        // text there would be nothing to scroll.
        option(&window, 1)->click();
        ByteTextEdit* text5 = pageView(&window);
        // Scroll bar and caret are moved away from 0, so that the zeros checked below prove a
        // reset.
        text5->verticalScrollBar()->setValue(text5->verticalScrollBar()->maximum());
        text5->setSelStart(40);
        option(&window, 3)->click();
        option(&window, 1)->click();
        QCOMPARE(text5->verticalScrollBar()->value(), 0);
        QCOMPARE(text5->selStart(), 0);
        // The page view lies over the picture selectors and both separator lines.
        for (const char* name : {"tan", "tse", "Line18", "Line19"}) {
            QWidget* covered = child(&window, name);
            QVERIFY(text5->geometry().contains(covered->geometry()));
            // childAt gives the deepest visible child, which may be an inner widget of the view
            // and not the view itself, hence the ancestor test.
            QWidget* top = window.childAt(covered->geometry().center());
            QVERIFY2(top == text5 || text5->isAncestorOf(top), name);
        }
    }

    void activationShowsTheReadmeOnlyWhenAsked()
    {
        HelpWindow window;
        window.show();
        option(&window, 2)->click();
        // A click back into the window: the Tutorial page stays.
        window.Activate();
        verifyPage(&window, Page::Tutorial);

        // The request works once: the next activation shows the Readme page and clears the flag,
        // so later activations leave the page alone. sendEvent delivers at once, so the checks
        // need no wait.
        window.setHelpOpenReadme(true);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        verifyPage(&window, Page::Readme);
        QVERIFY(!window.helpOpenReadme());
        QVERIFY(window.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

    void howToUseOpensTheReadmeCentredOverTheMainWindow()
    {
        MainWindow mainWindow;
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        mainWindow.move(40, 30);
        QAction* how = mainWindow.menuAction("m_how");

        how->trigger();
        HelpWindow* help = mainWindow.helpWindow();
        QVERIFY(help->isVisible());
        verifyPage(help, Page::Readme);
        QVERIFY(!help->helpOpenReadme());
        QCOMPARE(Twips::outerRect(help).center(), Twips::outerRect(&mainWindow).center());

        // Atlas, Exit, and the menu again: the Readme page, centred again.
        option(help, 3)->click();
        // The window is moved away and left on the Atlas page, so that the second trigger must
        // centre it and change the page to pass.
        help->move(0, 0);
        button(help, "Command1")->click();
        QVERIFY(!help->isVisible());
        how->trigger();
        // Exit merely hid the window, so the menu brings back the same object.
        QCOMPARE(mainWindow.helpWindow(), help);
        QVERIFY(help->isVisible());
        verifyPage(help, Page::Readme);
        QCOMPARE(Twips::outerRect(help).center(), Twips::outerRect(&mainWindow).center());
        QVERIFY(help->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    }

    void howToUseRestoresAMinimisedWindowFirst()
    {
        MainWindow mainWindow;
        mainWindow.show();
        mainWindow.menuAction("m_how")->trigger();
        HelpWindow* help = mainWindow.helpWindow();
        option(help, 2)->click();
        help->showMinimized();
        // Minimising goes through the window system and may take effect later, so the check is
        // retried.
        QTRY_VERIFY(help->isMinimized());
        mainWindow.menuAction("m_how")->trigger();
        QVERIFY(!help->isMinimized());
        QVERIFY(help->isVisible());
        verifyPage(help, Page::Readme);
        QCOMPARE(Twips::outerRect(help).center(), Twips::outerRect(&mainWindow).center());
    }

    void closeBoxDestroysAndTheMenuCreatesAfresh()
    {
        MainWindow mainWindow;
        mainWindow.show();
        mainWindow.menuAction("m_how")->trigger();
        // QPointer turns null when its object is destroyed. Deletion can wait for the event loop,
        // so the null check below is retried.
        QPointer<HelpWindow> first = mainWindow.helpWindow();
        option(first, 3)->click();
        first->close();
        QTRY_VERIFY(first.isNull());

        mainWindow.menuAction("m_how")->trigger();
        HelpWindow* fresh = mainWindow.helpWindow();
        QVERIFY(fresh->isVisible());
        verifyPage(fresh, Page::Readme);
        // A picture still open here would mean that state of the destroyed window had been carried
        // over.
        QVERIFY(fresh->atlas()->picture(Atlas::Picture::MainWindow)->isHidden());
    }

    void exitHidesAndKeepsThePage()
    {
        HelpWindow window;
        window.show();
        option(&window, 3)->click();
        // This click opens Picture2 and turns the label black. verifyPage demands a hidden
        // Picture2, so the state is checked piece by piece below.
        QTest::mouseClick(window.findChild<HelpLabel*>("tse"), Qt::LeftButton);
        button(&window, "Command1")->click();
        QVERIFY(!window.isVisible());
        // A plain show() sets no request for the Readme page, unlike the menu action, so the Atlas
        // page must come back as it was left.
        window.show();
        QCOMPARE(window.windowTitle(), QString("Vusk Help - Atlas"));
        QVERIFY(option(&window, 3)->isChecked());
        QVERIFY(child(&window, "Picture2")->isVisible());
        QCOMPARE(window.findChild<HelpLabel*>("tse")->textColour(), QColor(0, 0, 0));
    }

    void aboutAndInfoBoxes()
    {
        MainWindow mainWindow;
        mainWindow.show();
        expectMessage([&] { mainWindow.menuAction("m_about")->trigger(); }, "Vusk",
                      "Vusk version 1.21.");

        HelpWindow window;
        window.show();
        option(&window, 3)->click();
        expectMessage([&] { button(&window, "Command2")->click(); }, "Vusk Help",
                      "Vusk Help version 1.21.");
        // Closing the box may activate the help window again, and that must not change its page.
        verifyPage(&window, Page::Atlas);
        QVERIFY(window.isVisible());
    }

    void movingOverTheWindowBringsTheDefaultPointer()
    {
        HelpWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        option(&window, 3)->click();
        // A different pointer is set first, so that the arrow below can come from the move alone.
        window.setCursor(Qt::WhatsThisCursor);
        // Between the lower separator line and the buttons: the window's own surface.
        QTest::mouseMove(window.windowHandle(), QPoint(300, 316));
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
