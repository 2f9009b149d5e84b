/*
 * Tests the colour dialog through simulated mouse input: numbered squares are dragged onto an
 * upper and a lower box, and Ok inserts "color <upper> <lower>" into the script. Each test opens
 * the dialog with open(), which runs a lambda on it while its modal loop waits and returns when
 * the dialog has gone. The lambda only acts and captures; the comparisons follow after open().
 * Several tests open the dialog two or three times, because what the boxes keep from one opening
 * to the next depends on how the dialog was left.
 */
#include "dialogtest.h"

#include "editor/editorimages.h"
#include "platform/bytetextedit.h"

#include <QLabel>
#include <QPointer>

using namespace DialogTest;

namespace {

// Drags a square onto a point of the dialog and drops it there.
void drag(QWidget* dialog, int square, QPoint target, Qt::MouseButton button = Qt::LeftButton)
{
    // All events go to the window and not to a child widget, so Qt picks the receiver by position
    // and mouse grab, as it does for real input.
    QWindow* window = dialog->windowHandle();
    const QByteArray name = "Label2(" + QByteArray::number(square) + ')';
    QTest::mousePress(window, button, {}, centreOf(dialog, name));
    // A stop halfway makes the drag a real movement with more than one step before the pointer
    // reaches the target.
    QTest::mouseMove(window, (centreOf(dialog, name) + target) / 2);
    QTest::mouseMove(window, target);
    QTest::mouseRelease(window, button, {}, target);
}

void drag(QWidget* dialog, int square, const char* target)
{
    drag(dialog, square, centreOf(dialog, target));
}

// What a box shows: its caption and its back colour.
QString box(QWidget* dialog, const char* name)
{
    // QColor::name() gives "#rrggbb" in lower case, so the expected strings are in lower case too.
    // Square 4 dropped on a box reads "4 #ff0000".
    auto* label = static_cast<QLabel*>(control(dialog, name));
    return label->text() + u' ' + label->palette().color(QPalette::Window).name();
}

const QString White = QStringLiteral("#ffffff");

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so the
// choices kept in the dialogs do not pass from one row to the next.
class TestColourDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void init()
    {
        m_editor = startRun(m_dialogs, Extras::Shown);
        m_editor->show();
    }

    void cleanup() { endRun(m_dialogs, m_editor); }

    void untouchedBoxesGiveZeros()
    {
        // Filled inside the lambda but compared after open(). A QCOMPARE that failed in the lambda
        // would return from the lambda alone, before the click that ends the dialog's modal loop.
        QString upper, lower;
        open(m_editor, "Command15", [&](QWidget* dialog) {
            upper = box(dialog, "Label3(0)");
            lower = box(dialog, "Label4(0)");
            click(dialog, "Command1");
        });
        QCOMPARE(upper, QStringLiteral("0 ") + White);
        QCOMPARE(lower, QStringLiteral("0 ") + White);
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 0 0"));
        // The caret ends up behind the inserted text: "color 0 0" has 9 characters.
        QCOMPARE(m_editor->text()->selStart(), 9);
    }

    void droppedSquaresGiveTheirNumbers()
    {
        QString upper, lower;
        open(m_editor, "Command15", [&](QWidget* dialog) {
            drag(dialog, 4, "Label3(0)");
            drag(dialog, 13, "Label4(0)");
            upper = box(dialog, "Label3(0)");
            lower = box(dialog, "Label4(0)");
            click(dialog, "Command1");
        });
        QCOMPARE(upper, QStringLiteral("4 #ff0000"));
        QCOMPARE(lower, QStringLiteral("13 #0000ff"));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 4 13"));
        QCOMPARE(m_editor->text()->selStart(), 10);

        // The boxes keep the choice for the next opening.
        open(m_editor, "Command15", [&](QWidget* dialog) {
            upper = box(dialog, "Label3(0)");
            lower = box(dialog, "Label4(0)");
            click(dialog, "Command1");
        });
        QCOMPARE(upper, QStringLiteral("4 #ff0000"));
        QCOMPARE(lower, QStringLiteral("13 #0000ff"));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 4 13;color 4 13"));
        // The caret stood at 10, behind a digit, so a semicolon joins the second command: 10 + 1 +
        // 10 = 21.
        QCOMPARE(m_editor->text()->selStart(), 21);
    }

    void lastDropCountsAndLookAlikesDiffer()
    {
        open(m_editor, "Command15", [&](QWidget* dialog) {
            drag(dialog, 3, "Label3(0)");
            // The second drop on the same box replaces the 3 with 0.
            drag(dialog, 0, "Label3(0)");
            // Square 10 has the same colour as square 0, yet the command must say 10: the number
            // comes from the square and not from the colour shown.
            drag(dialog, 10, "Label4(0)");
            click(dialog, "Command1");
        });
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 0 10"));
    }

    void anyButtonDragsWithTheDragIcon_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void anyButtonDragsWithTheDragIcon()
    {
        QFETCH(Qt::MouseButton, button);
        QImage cursorWhileDragging;
        bool cursorAfterDrop = true;
        open(m_editor, "Command15", [&](QWidget* dialog) {
            QWindow* window = dialog->windowHandle();
            QTest::mousePress(window, button, {}, centreOf(dialog, "Label2(8)"));
            QTest::mouseMove(window, centreOf(dialog, "Label4(0)"));
            // Read while the button is still down, since the drag icon is an override cursor that
            // has to be gone after the release.
            if (const QCursor* cursor = QApplication::overrideCursor())
                cursorWhileDragging = cursor->pixmap().toImage();
            QTest::mouseRelease(window, button, {}, centreOf(dialog, "Label4(0)"));
            cursorAfterDrop = QApplication::overrideCursor() != nullptr;
            click(dialog, "Command1");
        });
        // Images of different pixel formats compare as unequal, so the expected icon is first
        // converted to the format that the cursor's pixmap gave back.
        QCOMPARE(cursorWhileDragging,
                 EditorImages::dragIcon().convertToFormat(cursorWhileDragging.format()));
        QVERIFY(!cursorAfterDrop);
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 0 8"));
    }

    void dropOutsideTheBoxesChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("target"); // a control, or "" for a point
        QTest::addColumn<QPoint>("point");
        QTest::newRow("another square") << QByteArray("Label2(5)") << QPoint();
        QTest::newRow("its own square") << QByteArray("Label2(9)") << QPoint();
        QTest::newRow("the prompt") << QByteArray("Label1") << QPoint();
        QTest::newRow("the Ok button") << QByteArray("Command1") << QPoint();
        QTest::newRow("the Cancel button") << QByteArray("Command2") << QPoint();
        // This row relies on no control lying at (100, 120); the test checks that with childAt()
        // before it drags.
        QTest::newRow("the background") << QByteArray() << QPoint(100, 120);
        QTest::newRow("outside the dialog") << QByteArray() << QPoint(-30, 40);
    }
    void dropOutsideTheBoxesChangesNothing()
    {
        QFETCH(QByteArray, target);
        QFETCH(QPoint, point);
        QString upper, lower;
        bool stillShown = false;
        bool onBackground = true;
        open(m_editor, "Command15", [&](QWidget* dialog) {
            // True at once for a named target. For a point, childAt() must find no child there, so
            // a control moved onto the spot fails the test and does not quietly change what the
            // row covers.
            onBackground = !target.isEmpty() || !dialog->childAt(point);
            drag(dialog, 9, target.isEmpty() ? point : centreOf(dialog, target));
            upper = box(dialog, "Label3(0)");
            lower = box(dialog, "Label4(0)");
            stillShown = dialog->isVisible();
            // Cancel is clicked only if the drop left the dialog open; had the drop pressed a
            // button, the dialog would be gone and stillShown would report it.
            if (stillShown)
                click(dialog, "Command2");
        });
        QVERIFY(onBackground);
        QVERIFY(stillShown); // a drop on a button presses nothing
        QCOMPARE(upper, QStringLiteral("0 ") + White);
        QCOMPARE(lower, QStringLiteral("0 ") + White);
        QCOMPARE(m_editor->text()->bytes(), QByteArray());
    }

    void cancelRestoresTheOpeningValues()
    {
        open(m_editor, "Command15", [&](QWidget* dialog) {
            drag(dialog, 4, "Label3(0)");
            drag(dialog, 13, "Label4(0)");
            click(dialog, "Command1");
        });
        // A selection inside the text, so that the checks below can tell whether Cancel leaves
        // both the caret and the selection length alone.
        m_editor->text()->setSelection(3, 2);
        QString upper, lower;
        open(m_editor, "Command15", [&](QWidget* dialog) {
            drag(dialog, 2, "Label3(0)");
            drag(dialog, 7, "Label4(0)");
            click(dialog, "Command2");
            // Read after the click on Cancel: the dialog object still exists then, and its boxes
            // must already be back at 4 and 13 from the dropped 2 and 7.
            upper = box(dialog, "Label3(0)");
            lower = box(dialog, "Label4(0)");
        });
        QCOMPARE(upper, QStringLiteral("4 #ff0000"));
        QCOMPARE(lower, QStringLiteral("13 #0000ff"));
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 4 13"));
        QCOMPARE(m_editor->text()->selStart(), 3);
        QCOMPARE(m_editor->text()->selLength(), 2);

        // Puts the caret behind the 10 characters of "color 4 13". The next Ok shows that the
        // restored values are also the ones inserted.
        m_editor->text()->setSelStart(10);
        open(m_editor, "Command15", [&](QWidget* dialog) { click(dialog, "Command1"); });
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 4 13;color 4 13"));
    }

    void closeBoxResetsTheBoxes()
    {
        open(m_editor, "Command15", [&](QWidget* dialog) {
            drag(dialog, 4, "Label3(0)");
            click(dialog, "Command1");
        });
        // A guarded pointer, which turns null when the dialog is destroyed.
        QPointer<QWidget> closed;
        open(m_editor, "Command15", [&](QWidget* dialog) {
            closed = dialog;
            drag(dialog, 6, "Label3(0)");
            drag(dialog, 11, "Label4(0)");
            closeBox(dialog);
        });
        // Leaving by the close box destroys the dialog. The destruction may need another turn of
        // the event loop, so the check is retried for a while.
        QTRY_VERIFY(closed.isNull());
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 4 0"));

        QString upper, lower;
        open(m_editor, "Command15", [&](QWidget* dialog) {
            upper = box(dialog, "Label3(0)");
            lower = box(dialog, "Label4(0)");
            click(dialog, "Command1");
        });
        // The 4 accepted earlier is lost as well as the dropped 6: after the close box, the next
        // opening starts from zeros, unlike after Cancel.
        QCOMPARE(upper, QStringLiteral("0 ") + White);
        QCOMPARE(lower, QStringLiteral("0 ") + White);
        QCOMPARE(m_editor->text()->bytes(), QByteArray("color 4 0;color 0 0"));
    }

    void separatorAndSelection_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("caret");
        // The selected "cd" is replaced. The character before it is a letter, so a semicolon comes
        // first: 2 + 1 + 9 = 12.
        QTest::newRow("selection")
            << QByteArray("abcdef") << 2 << 2 << QByteArray("ab;color 0 0ef") << 12;
        // With the caret at 1 no semicolon is added, even though a letter stands before it: 1 + 9
        // = 10.
        QTest::newRow("caret at 1")
            << QByteArray("ab") << 1 << 0 << QByteArray("acolor 0 0b") << 10;
        QTest::newRow("after a semicolon")
            << QByteArray("ab;") << 3 << 0 << QByteArray("ab;color 0 0") << 12;
        // A quote before the caret takes no separator, just as a semicolon does not: 3 + 9 = 12.
        QTest::newRow("after a quote")
            << QByteArray("ab\"") << 3 << 0 << QByteArray("ab\"color 0 0") << 12;
        QTest::newRow("after a letter")
            << QByteArray("ab") << 2 << 0 << QByteArray("ab;color 0 0") << 12;
    }
    void separatorAndSelection()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QByteArray, expected);
        QFETCH(int, caret);
        // Checks the text, the caret and that no selection is left. The boxes are untouched, so
        // each row inserts "color 0 0".
        verifyInsertion(
            m_editor, text, selStart, selLength, "Command15",
            [](QWidget* dialog) { click(dialog, "Command1"); }, expected, caret);
    }

private:
    std::unique_ptr<EditorDialogs> m_dialogs;
    ScriptEditor* m_editor = nullptr;
};

QTEST_MAIN(TestColourDialog)
#include "tst_colourdialog.moc"
