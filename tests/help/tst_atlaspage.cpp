#include "help/atlascontent.h"
#include "help/atlaspage.h"
#include "help/atlaspicture.h"
#include "help/helplabel.h"
#include "help/helpwindow.h"
#include "help/linecontrol.h"
#include "platform/bytetextedit.h"
#include "platform/twips.h"
#include "testutil.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

namespace {

const QColor RestGreen(0, 200, 0);
const QColor HoverGreen(0, 255, 0);
const QColor Black(0, 0, 0);
const QColor Grey(150, 150, 150);

// A help window shown on its Atlas page; mouse events go through its
// platform window, as a user's do.
class AtlasFixture
{
public:
    AtlasFixture()
    {
        window.show();
        window.findChild<QRadioButton*>("Option3")->click();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    QWindow* handle() { return window.windowHandle(); }
    HelpLabel* label(int n) { return window.atlas()->label(n); }
    HelpLabel* selector(const char* name) { return window.findChild<HelpLabel*>(name); }
    AtlasPicture* picture(Atlas::Picture which) { return window.atlas()->picture(which); }
    ByteTextEdit* box() { return window.findChild<ByteTextEdit*>("Text3"); }
    ByteTextEdit* shadow() { return window.findChild<ByteTextEdit*>("Text2"); }

    // A point of a control, in the window.
    QPoint at(QWidget* control, QPoint local) { return control->mapTo(&window, local); }
    // A point of a picture that no label or note covers.
    QPoint freeArea(Atlas::Picture which)
    {
        const bool mainWindow = which == Atlas::Picture::MainWindow;
        return at(picture(which), mainWindow ? QPoint(440, 5) : QPoint(150, 10));
    }

    void press(QPoint position, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(handle(), button, modifiers, position);
    }
    void release(QPoint position, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(handle(), button, {}, position);
    }
    void move(QPoint position) { QTest::mouseMove(handle(), position); }

    // Where the box's corner lands for a press at `local` on label n.
    QRect expectedBox(int n, QPoint local)
    {
        const Atlas::LabelSpec& entry = Atlas::labels()[n - 1];
        const QPoint topLeft = Atlas::DescriptionBoxPlace(
            QPoint(120, 600), QPoint(entry.left, entry.top), local * Twips::PerPixel,
            Atlas::DescriptionBoxSize, entry.corner);
        return Twips::toPixels(topLeft.x(), topLeft.y(), Atlas::DescriptionBoxSize.width(),
                               Atlas::DescriptionBoxSize.height());
    }

    HelpWindow window;
};

// The height that a text box's own layout needs for its text.
int laidOutHeight(const ByteTextEdit* box)
{
    int height = 0;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        height += int(box->document()->documentLayout()->blockBoundingRect(block).height());
    return height;
}

} // namespace

class TestAtlasPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestUtil::applyLook(); }

    void loadState()
    {
        HelpWindow window;
        AtlasPage* atlas = window.atlas();
        for (Atlas::Picture which : {Atlas::Picture::MainWindow, Atlas::Picture::ScriptEditor}) {
            AtlasPicture* picture = atlas->picture(which);
            QVERIFY(picture->isHidden());
            QCOMPARE(picture->geometry(), Twips::toPixels(120, 600, 6615, 3975));
            QVERIFY(!picture->bitmap().hasAlphaChannel());
        }
        QCOMPARE(atlas->picture(Atlas::Picture::MainWindow)->bitmap().size(), QSize(308, 183));
        QCOMPARE(atlas->picture(Atlas::Picture::ScriptEditor)->bitmap().size(), QSize(145, 214));
        QCOMPARE(atlas->picture(Atlas::Picture::MainWindow)->objectName(), QString("Picture1"));

        auto* tan = window.findChild<HelpLabel*>("tan");
        auto* tse = window.findChild<HelpLabel*>("tse");
        QCOMPARE(tan->text(), QString("The Ascii Namer"));
        QCOMPARE(tse->text(), QString("The Script Editor"));
        QCOMPARE(tan->geometry(), Twips::toPixels(120, 120, 2055, 255));
        QCOMPARE(tse->geometry(), Twips::toPixels(4680, 120, 2055, 255));
        QCOMPARE(tan->textColour(), Black);
        QCOMPARE(tse->textColour(), Grey);
        QVERIFY(tan->font().bold());

        for (int n = 1; n <= Atlas::LabelCount; ++n) {
            const Atlas::LabelSpec& entry = Atlas::labels()[n - 1];
            HelpLabel* label = atlas->label(n);
            QCOMPARE(label->objectName(), QString(entry.name));
            QCOMPARE(label->text(), QString(entry.caption));
            QCOMPARE(label->parentWidget(), atlas->picture(entry.picture));
            QCOMPARE(label->geometry(), Twips::toPixels(entry.left, entry.top, entry.width, 255));
            QCOMPARE(label->textColour(), RestGreen);
            QVERIFY(label->font().underline());
            QVERIFY(!label->font().bold());
            QVERIFY(label->findChildren<QWidget*>().isEmpty()); // it receives its own events
        }
        QCOMPARE(atlas->label(2)->text(), QString("Charactor Convertor"));

        for (const char* name : {"Text2", "Text3"}) {
            auto* box = window.findChild<ByteTextEdit*>(name);
            QVERIFY(box->isHidden());
            QVERIFY(box->bytes().isEmpty());
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->size(), QSize(161, 97));
        }
        QCOMPARE(window.findChild<ByteTextEdit*>("Text3")->palette().color(QPalette::Base),
                 QColor(255, 255, 192));
        QCOMPARE(window.findChild<ByteTextEdit*>("Text2")->palette().color(QPalette::Base),
                 QColor(Qt::black));

        auto* note = window.findChild<ByteTextEdit*>("Text1");
        QCOMPARE(note->parentWidget(), atlas->picture(Atlas::Picture::ScriptEditor));
        QCOMPARE(note->geometry(), Twips::toPixels(3720, 0, 2895, 3975));
        QCOMPARE(note->bytes(), Atlas::editorNote());
        QVERIFY(note->isReadOnly());
        QCOMPARE(note->frameShape(), QFrame::NoFrame);
    }

    void linesRunBetweenTheirEndPoints()
    {
        HelpWindow window;
        for (const Atlas::LineSpec& entry : Atlas::pointerLines()) {
            auto* line = window.findChild<LineControl*>(entry.name);
            QVERIFY2(line, entry.name);
            const Atlas::LabelSpec& owner = Atlas::labels()[entry.label - 1];
            QCOMPARE(line->parentWidget(), window.atlas()->picture(owner.picture));
            QCOMPARE(line->start(), QPoint(entry.x1, entry.y1) / Twips::PerPixel);
            QCOMPARE(line->end(), QPoint(entry.x2, entry.y2) / Twips::PerPixel);
            QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        auto* line18 = window.findChild<LineControl*>("Line18");
        QCOMPARE(line18->parentWidget(), &window);
        QCOMPARE(line18->geometry(), QRect(0, 32, 457, 1));
        QCOMPARE(window.findChild<LineControl*>("Line19")->geometry(), QRect(0, 312, 457, 1));

        // Drawn: the slanting line of t9 leads from the label's corner up
        // into the second character picture.
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        const QImage shot = fixture.picture(Atlas::Picture::MainWindow)
                                ->grab()
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        for (const QPoint point : {QPoint(72, 216), QPoint(112, 136), QPoint(152, 56)})
            QCOMPARE(QColor(shot.pixel(point)), HoverGreen);
    }

    void captionsAndDescriptionsFitInTheirFonts()
    {
        HelpWindow window;
        window.show();
        for (int n = 1; n <= Atlas::LabelCount; ++n) {
            HelpLabel* label = window.atlas()->label(n);
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
            QVERIFY(metrics.height() <= label->height());
        }
        for (const char* name : {"tan", "tse"}) {
            auto* selector = window.findChild<HelpLabel*>(name);
            const QFontMetrics metrics(selector->font());
            QVERIFY(metrics.horizontalAdvance(selector->text()) <= selector->width());
            QVERIFY(metrics.height() <= selector->height());
        }

        auto* box = window.findChild<ByteTextEdit*>("Text3");
        box->show();
        const int margin = int(box->document()->documentMargin());
        const QRect inside = box->contentsRect().adjusted(margin, margin, -margin, -margin);
        const QFontMetrics metrics(box->font());
        for (int n = 1; n <= Atlas::LabelCount; ++n) {
            const QString text = QString::fromLatin1(Atlas::descriptionText(n));
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, inside.width(), 10000), Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= inside.height(), qPrintable(QString::number(n)));
            box->setBytes(Atlas::descriptionText(n));
            QVERIFY2(laidOutHeight(box) + 2 * margin <= box->contentsRect().height(),
                     qPrintable(QString::number(n)));
        }

        // The note: every line on a line of its own, all of them in the box.
        auto* note = window.findChild<ByteTextEdit*>("Text1");
        note->parentWidget()->show();
        const int noteMargin = int(note->document()->documentMargin());
        const QFontMetrics noteMetrics(note->font());
        for (const QByteArray& line : Atlas::editorNote().split('\n')) {
            QVERIFY(noteMetrics.horizontalAdvance(QString::fromLatin1(line.trimmed())) <=
                    note->width() - 2 * noteMargin);
        }
        QCOMPARE(note->document()->blockCount(), 14); // the last CR LF opens an empty line
        for (QTextBlock block = note->document()->begin(); block.isValid(); block = block.next())
            QVERIFY(block.layout()->lineCount() <= 1);
        QVERIFY(laidOutHeight(note) + 2 * noteMargin <= note->height());
    }

    void selectorsSwitchAndTheLabelsKeepTheirColours()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        fixture.move(fixture.at(fixture.label(3), {2, 2}));
        QCOMPARE(fixture.label(3)->textColour(), HoverGreen);

        QTest::mouseClick(fixture.handle(), Qt::LeftButton, {},
                          fixture.at(fixture.selector("tse"), {5, 5}));
        QVERIFY(fixture.picture(Atlas::Picture::ScriptEditor)->isVisible());
        QVERIFY(!fixture.picture(Atlas::Picture::MainWindow)->isVisible());
        QCOMPARE(fixture.selector("tan")->textColour(), Grey);
        QCOMPARE(fixture.selector("tse")->textColour(), Black);
        QCOMPARE(fixture.window.cursor().shape(), Qt::WhatsThisCursor);
        fixture.move(fixture.at(fixture.label(15), {2, 2}));
        QCOMPARE(fixture.label(15)->textColour(), HoverGreen);

        QTest::mouseClick(fixture.handle(), Qt::LeftButton, {},
                          fixture.at(fixture.selector("tan"), {5, 5}));
        QVERIFY(fixture.picture(Atlas::Picture::MainWindow)->isVisible());
        QVERIFY(!fixture.picture(Atlas::Picture::ScriptEditor)->isVisible());
        QCOMPARE(fixture.selector("tan")->textColour(), Black);
        QCOMPARE(fixture.label(3)->textColour(), HoverGreen);
        QCOMPARE(fixture.label(15)->textColour(), HoverGreen);
        QCOMPARE(fixture.window.windowTitle(), QString("Vusk Help - Atlas"));
    }

    void reopeningShowsTheMainWindowPicture()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        QTest::mouseClick(fixture.handle(), Qt::LeftButton, {},
                          fixture.at(fixture.selector("tse"), {5, 5}));
        fixture.window.findChild<QRadioButton*>("Option2")->click();
        QVERIFY(!fixture.picture(Atlas::Picture::MainWindow)->isVisible());
        QVERIFY(!fixture.picture(Atlas::Picture::ScriptEditor)->isVisible());
        QCOMPARE(fixture.selector("tse")->textColour(), Black); // left as it was
        fixture.window.findChild<QRadioButton*>("Option3")->click();
        QVERIFY(fixture.picture(Atlas::Picture::MainWindow)->isVisible());
        QVERIFY(!fixture.picture(Atlas::Picture::ScriptEditor)->isVisible());
        QCOMPARE(fixture.selector("tan")->textColour(), Black);
        QCOMPARE(fixture.selector("tse")->textColour(), Grey);
    }

    void everyButtonOpensTheDescription_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers();
        QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers();
        QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers();
        QTest::newRow("left with shift, control and alt")
            << Qt::LeftButton
            << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    }
    void everyButtonOpensTheDescription()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        const QPoint local(5, 3);
        const QPoint point = fixture.at(fixture.label(1), local);
        fixture.move(point);
        fixture.press(point, button, modifiers);
        QVERIFY(fixture.box()->isVisible());
        QVERIFY(fixture.shadow()->isVisible());
        QCOMPARE(fixture.box()->geometry(), fixture.expectedBox(1, local));
        QCOMPARE(fixture.shadow()->pos(), fixture.box()->pos() + QPoint(8, 8));
        QCOMPARE(fixture.box()->bytes(), Atlas::descriptionText(1));
        // The box's top-right corner lies at the pointer.
        QCOMPARE(fixture.box()->geometry().topRight() + QPoint(1, 0), point);

        fixture.release(point, button);
        QVERIFY(!fixture.box()->isVisible());
        QVERIFY(!fixture.shadow()->isVisible());
        QCOMPARE(fixture.box()->bytes(), Atlas::descriptionText(1));
    }

    void theLabelHoldsTheMouseUntilTheRelease()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        const QPoint point = fixture.at(fixture.label(6), {4, 4});
        fixture.move(point);
        fixture.press(point);
        const QRect box = fixture.box()->geometry();
        const QRect shadow = fixture.shadow()->geometry();

        // Moves over another label, the free area and outside the window
        // reach the pressed label: nothing moves, nothing turns rest green.
        const QPoint outside(-40, 500);
        const QPoint elsewhere[] = {fixture.at(fixture.label(7), {4, 4}),
                                    fixture.freeArea(Atlas::Picture::MainWindow), outside};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        for (const QPoint& position : elsewhere) {
            fixture.move(position);
            QCOMPARE(fixture.box()->geometry(), box);
            QCOMPARE(fixture.shadow()->geometry(), shadow);
            QVERIFY(fixture.box()->isVisible());
            QCOMPARE(fixture.label(6)->textColour(), HoverGreen);
            QCOMPARE(fixture.label(7)->textColour(), RestGreen);
            QCOMPARE(fixture.box()->bytes(), Atlas::descriptionText(6));
        }
        fixture.release(outside);
        QVERIFY(!fixture.box()->isVisible());
        QVERIFY(!fixture.shadow()->isVisible());
    }

    void aSecondButtonPlacesAgainAndEachReleaseHides()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        const QPoint first = fixture.at(fixture.label(4), {2, 2});
        const QPoint second = fixture.at(fixture.label(4), {40, 10});
        fixture.press(first);
        fixture.move(second);
        QCOMPARE(fixture.box()->geometry(), fixture.expectedBox(4, {2, 2}));
        fixture.press(second, Qt::RightButton);
        QCOMPARE(fixture.box()->geometry(), fixture.expectedBox(4, {40, 10}));
        fixture.release(second, Qt::RightButton);
        QVERIFY(!fixture.box()->isVisible());
        fixture.press(second, Qt::RightButton);
        QVERIFY(fixture.box()->isVisible());
        fixture.release(second, Qt::RightButton);
        fixture.release(second, Qt::LeftButton);
        QVERIFY(!fixture.box()->isVisible());
        QVERIFY(!fixture.shadow()->isVisible());
    }

    void theShadowIsCutOffAtTheWindowsEdge()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        // "Exit" opens right and above; a press at its last column puts the
        // shadow's right edge at the client's right edge, unclamped.
        const QPoint point = fixture.at(fixture.label(5), {16, 8});
        fixture.press(point);
        QCOMPARE(fixture.box()->geometry(), fixture.expectedBox(5, {16, 8}));
        QCOMPARE(fixture.shadow()->geometry().right() + 1, fixture.window.width());
        QCOMPARE(fixture.box()->geometry().bottom() + 1, point.y());
        fixture.release(point);
    }

    void hoverGreenStaysUntilTheFreeArea()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        QTest::mouseClick(fixture.handle(), Qt::LeftButton, {},
                          fixture.at(fixture.selector("tse"), {5, 5}));
        fixture.move(fixture.at(fixture.label(12), {2, 2}));
        QTest::mouseClick(fixture.handle(), Qt::LeftButton, {},
                          fixture.at(fixture.selector("tan"), {5, 5}));

        fixture.move(fixture.at(fixture.label(3), {2, 2}));
        QCOMPARE(fixture.label(3)->textColour(), HoverGreen);
        QCOMPARE(fixture.window.cursor().shape(), Qt::WhatsThisCursor);
        // Straight from its top row onto the label above.
        fixture.move(fixture.at(fixture.label(3), {2, 0}));
        fixture.move(fixture.at(fixture.label(2), {2, 16}));
        QCOMPARE(fixture.label(2)->textColour(), HoverGreen);
        QCOMPARE(fixture.label(3)->textColour(), HoverGreen);
        // Out of the picture onto the window: still hover green.
        fixture.move(QPoint(200, 20));
        QCOMPARE(fixture.label(2)->textColour(), HoverGreen);
        QCOMPARE(fixture.window.cursor().shape(), Qt::ArrowCursor);

        fixture.move(fixture.at(fixture.label(2), {2, 2}));
        fixture.move(fixture.freeArea(Atlas::Picture::MainWindow));
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(fixture.label(n)->textColour(), RestGreen);
        QCOMPARE(fixture.label(12)->textColour(), HoverGreen); // the other picture's
        QCOMPARE(fixture.window.cursor().shape(), Qt::ArrowCursor);
    }

    void aMoveOverAPointerLineIsAMoveOverTheFreeArea()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        fixture.move(fixture.at(fixture.label(1), {2, 2}));
        // Line1, the bar right of the frame options.
        fixture.move(fixture.at(fixture.picture(Atlas::Picture::MainWindow), {312, 60}));
        QCOMPARE(fixture.label(1)->textColour(), RestGreen);
    }

    void theFreeAreaEmptiesTheTextOnly()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        const QPoint point = fixture.at(fixture.label(9), {3, 3});
        fixture.press(point);
        fixture.release(point);
        QCOMPARE(fixture.box()->bytes(), Atlas::descriptionText(9));
        const QRect box = fixture.box()->geometry();
        fixture.move(fixture.freeArea(Atlas::Picture::MainWindow));
        QVERIFY(fixture.box()->bytes().isEmpty());
        QVERIFY(!fixture.box()->isVisible());
        QVERIFY(!fixture.shadow()->isVisible());
        QCOMPARE(fixture.box()->geometry(), box);
        // The next press fills it again.
        fixture.press(point);
        QCOMPARE(fixture.box()->bytes(), Atlas::descriptionText(9));
        fixture.release(point);
    }

    void theEditorNoteIsNoFreeArea()
    {
        AtlasFixture fixture;
        QVERIFY(fixture.exposed());
        QTest::mouseClick(fixture.handle(), Qt::LeftButton, {},
                          fixture.at(fixture.selector("tse"), {5, 5}));
        fixture.move(fixture.at(fixture.label(13), {2, 2}));
        auto* note = fixture.window.findChild<ByteTextEdit*>("Text1");
        fixture.move(fixture.at(note, {60, 60}));
        QCOMPARE(fixture.label(13)->textColour(), HoverGreen);
        fixture.move(fixture.freeArea(Atlas::Picture::ScriptEditor));
        QCOMPARE(fixture.label(13)->textColour(), RestGreen);
    }
};

QTEST_MAIN(TestAtlasPage)
#include "tst_atlaspage.moc"
