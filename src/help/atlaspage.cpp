/*
 * Builds the controls of the Atlas page on the help window and runs them through signals. The two
 * selectors switch between two pictures that share one place; moving over a label lights it,
 * pressing it opens the description box with its shadow, and releasing it closes both. Moving over
 * the free area of a picture undoes the highlighting. Labels, pointer lines and the note are
 * children of a picture and are shown and hidden with it, while the description box and shadow are
 * children of the window, so their positions must be converted to window coordinates.
 */
#include "help/atlaspage.h"

#include "help/atlaspicture.h"
#include "help/helplabel.h"
#include "help/linecontrol.h"
#include "platform/bytetextedit.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QPixmap>

namespace {

// A label's text rests in the first green and turns to the second under the pointer; the pointer
// lines use the second permanently.
const QColor RestGreen(0, 200, 0);
const QColor HoverGreen(0, 255, 0);
const QColor Selected(0, 0, 0);
const QColor NotSelected(150, 150, 150);
const QColor LightYellow(255, 255, 192);

// DejaVu Sans runs wider than the fonts that the page was drawn for, so
// each text gets the largest pixel size at which it fits its control.
QFont withPixelSize(QFont font, int pixels)
{
    // A pixel size replaces any point size the font had. The font is passed by value, so the
    // caller's copy is unaffected.
    font.setPixelSize(pixels);
    return font;
}

QFont selectorFont()
{
    return withPixelSize(Look::sansSerif(12, true), 14);
}

QFont atlasLabelFont()
{
    return withPixelSize(Look::sansSerif(8.25, false, true), 9);
}

QFont descriptionFont()
{
    return withPixelSize(Look::sansSerif(8.25), 9);
}

QFont editorNoteFont()
{
    return withPixelSize(Look::sansSerif(12), 13);
}

// Widget geometry is in whole pixels and the placement functions work in twips, so positions are
// scaled up here and brought back by moveInTwips.
QPoint toTwips(QPoint pixels)
{
    return pixels * Twips::PerPixel;
}

void moveInTwips(QWidget* widget, QPoint twips)
{
    widget->move(Twips::toPixels(twips.x()), Twips::toPixels(twips.y()));
}

// Shared by the editor note and the two description boxes. With both scroll bars off nothing shows
// that text has run past the bottom, so longer text needs a smaller font or a larger box.
ByteTextEdit* makeReadOnlyBox(QWidget* parent, const char* name)
{
    auto* box = new ByteTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

void setBoxColour(QWidget* box, const QColor& colour)
{
    // The palette is copied, changed and set again because the widget hands out its own as
    // constant. Base is the role that a text box fills its background with.
    QPalette coloured = box->palette();
    coloured.setColor(QPalette::Base, colour);
    box->setPalette(coloured);
}

} // namespace

// The window is the QObject parent, so the page is destroyed along with it and needs no delete.
AtlasPage::AtlasPage(QWidget* helpWindow) : QObject(helpWindow), m_window(helpWindow)
{
    // Creation order is stacking order: the description box over its
    // shadow over the pictures.
    createSelectors();
    createSeparators();
    createPictures();
    // The pictures must exist before this step: labels, pointer lines and the note are created as
    // children of them and would otherwise get a null parent.
    createLabels();
    createPointerLines();
    createEditorNote();
    createDescription();
}

void AtlasPage::createSelectors()
{
    m_tan = new HelpLabel(QStringLiteral("The Ascii Namer"), m_window);
    m_tan->setObjectName(QStringLiteral("tan"));
    m_tse = new HelpLabel(QStringLiteral("The Script Editor"), m_window);
    m_tse->setObjectName(QStringLiteral("tse"));
    Twips::place(m_tan, 120, 120, 2055, 255);
    Twips::place(m_tse, 4680, 120, 2055, 255);
    for (HelpLabel* selector : {m_tan, m_tse}) {
        selector->setFont(selectorFont());
        // The cursor is set on the window, so child widgets without a cursor of their own show it
        // too. It stays until a move over free space unsets it, either in onFreeAreaMoved or in
        // the window's own move handler.
        connect(selector, &HelpLabel::mouseMoved, this,
                [this] { m_window->setCursor(Qt::WhatsThisCursor); });
    }
    m_tan->setTextColour(Selected);
    m_tse->setTextColour(NotSelected);
    connect(m_tan, &HelpLabel::clicked, this,
            [this] { selectPicture(Atlas::Picture::MainWindow); });
    connect(m_tse, &HelpLabel::clicked, this,
            [this] { selectPicture(Atlas::Picture::ScriptEditor); });
}

// The lines frame the picture area: pictures span 600 to 600 + 3975 = 4575 twips, between the
// lines at 480 and 4680.
void AtlasPage::createSeparators()
{
    auto* upper = new LineControl(0, 480, 6840, 480, Qt::black, m_window);
    upper->setObjectName(QStringLiteral("Line18"));
    auto* lower = new LineControl(0, 4680, 6840, 4680, Qt::black, m_window);
    lower->setObjectName(QStringLiteral("Line19"));
}

void AtlasPage::createPictures()
{
    m_picture1 = new AtlasPicture(QPixmap(QStringLiteral(":/help/atlasnamer.png")), m_window);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture2 = new AtlasPicture(QPixmap(QStringLiteral(":/help/atlaseditor.png")), m_window);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    // Both pictures take the same rectangle and start hidden; selectPicture later shows one and
    // hides the other. picture() may be used here because both pointers are already set.
    for (Atlas::Picture which : {Atlas::Picture::MainWindow, Atlas::Picture::ScriptEditor}) {
        AtlasPicture* box = picture(which);
        Twips::place(box, 120, 600, 6615, 3975);
        box->hide();
        connect(box, &AtlasPicture::mouseMoved, this, [this, which] { onFreeAreaMoved(which); });
    }
}

void AtlasPage::createLabels()
{
    for (int n = 1; n <= Atlas::LabelCount; ++n) {
        const Atlas::LabelSpec& entry = Atlas::labels()[n - 1];
        auto* label = new HelpLabel(QLatin1String(entry.caption), picture(entry.picture));
        label->setObjectName(QLatin1String(entry.name));
        label->setFont(atlasLabelFont());
        label->setTextColour(RestGreen);
        Twips::place(label, entry.left, entry.top, entry.width, Atlas::LabelHeight);
        // The number is captured by value, so a handler keeps its own label's number after the
        // loop has moved on.
        connect(label, &HelpLabel::mouseMoved, this, [this, n] { onLabelMoved(n); });
        connect(label, &HelpLabel::mousePressed, this,
                [this, n](QPoint press) { OpenDescription(n, press); });
        connect(label, &HelpLabel::mouseReleased, this, &AtlasPage::CloseDescription);
        m_labels[n - 1] = label;
    }
}

void AtlasPage::createPointerLines()
{
    for (const Atlas::LineSpec& entry : Atlas::pointerLines()) {
        // Label numbers start at 1 and the table at 0. The owner is looked up just to find the
        // picture that the line must be a child of.
        const Atlas::LabelSpec& owner = Atlas::labels()[entry.label - 1];
        auto* line =
            new LineControl(entry.x1, entry.y1, entry.x2, entry.y2, HoverGreen, picture(owner.picture));
        line->setObjectName(QLatin1String(entry.name));
    }
}

// As a child of the second picture the note appears and disappears with it. It fills the
// right-hand part exactly: 3720 + 2895 = 6615, the picture's width, and 3975 is its full height.
void AtlasPage::createEditorNote()
{
    ByteTextEdit* note = makeReadOnlyBox(m_picture2, "Text1");
    note->setFrameStyle(QFrame::NoFrame);
    note->setFont(editorNoteFont());
    note->setBytes(Atlas::editorNote());
    Twips::place(note, 3720, 0, 2895, 3975);
}

void AtlasPage::createDescription()
{
    // The shadow comes first so that the box, created after it, lies on top where the two overlap.
    m_text2 = makeReadOnlyBox(m_window, "Text2");
    m_text2->setFrameStyle(QFrame::NoFrame);
    setBoxColour(m_text2, Qt::black);
    m_text3 = makeReadOnlyBox(m_window, "Text3");
    m_text3->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_text3->setLineWidth(1);
    m_text3->setFont(descriptionFont());
    setBoxColour(m_text3, LightYellow);
    for (ByteTextEdit* box : {m_text2, m_text3}) {
        // Neither box can take the keyboard focus, so opening a description leaves the focus where
        // it was.
        box->setFocusPolicy(Qt::NoFocus);
        box->resize(Twips::toPixels(Atlas::DescriptionBoxSize.width()),
                    Twips::toPixels(Atlas::DescriptionBoxSize.height()));
        box->hide();
    }
}

AtlasPicture* AtlasPage::picture(Atlas::Picture which) const
{
    return which == Atlas::Picture::MainWindow ? m_picture1 : m_picture2;
}

void AtlasPage::open()
{
    selectPicture(Atlas::Picture::MainWindow);
}

// Hiding the pictures takes their labels, lines and note along. The selectors and separators stay
// visible and are covered by the help window's page view instead.
void AtlasPage::hidePictures()
{
    m_picture1->hide();
    m_picture2->hide();
}

void AtlasPage::selectPicture(Atlas::Picture which)
{
    const bool mainWindow = which == Atlas::Picture::MainWindow;
    m_tan->setTextColour(mainWindow ? Selected : NotSelected);
    m_tse->setTextColour(mainWindow ? NotSelected : Selected);
    m_picture1->setVisible(mainWindow);
    m_picture2->setVisible(!mainWindow);
}

// Lights one label and leaves the others as they are; the return to the resting colour happens in
// onFreeAreaMoved.
void AtlasPage::onLabelMoved(int n)
{
    m_labels[n - 1]->setTextColour(HoverGreen);
    m_window->setCursor(Qt::WhatsThisCursor);
}

void AtlasPage::OpenDescription(int n, QPoint press)
{
    const Atlas::LabelSpec& entry = Atlas::labels()[n - 1];
    const HelpLabel* label = m_labels[n - 1];
    const AtlasPicture* box = picture(entry.picture);
    // Each position is relative to its parent, so their sum lies in window coordinates. For t1
    // pressed at its own top-left corner, with no rounding, (120, 600) + (5160, 960) = (5280,
    // 1560), and LeftBelow takes off the width 2415 to give (2865, 1560).
    const QPoint place =
        Atlas::DescriptionBoxPlace(toTwips(box->pos()), toTwips(label->pos()), toTwips(press),
                                   m_text3->size() * Twips::PerPixel, entry.corner);
    moveInTwips(m_text3, place);
    m_text3->show();
    // The shadow is measured from where the box really stands after conversion to pixels, so it
    // follows any rounding of the box's place.
    moveInTwips(m_text2, Atlas::DescriptionShadowPlace(toTwips(m_text3->pos())));
    m_text2->show();
    // The text must be filled in on each press because onFreeAreaMoved empties the box.
    m_text3->setBytes(Atlas::descriptionText(n));
}

// The label that was pressed keeps receiving mouse events, so this release arrives even when the
// box has opened under the pointer.
void AtlasPage::CloseDescription()
{
    m_text2->hide();
    m_text3->hide();
}

void AtlasPage::onFreeAreaMoved(Atlas::Picture which)
{
    // Labels are dimmed as a group, since no record is kept of which one was lit. Those on the
    // other picture are left alone.
    for (int n = 1; n <= Atlas::LabelCount; ++n) {
        if (Atlas::labels()[n - 1].picture == which)
            m_labels[n - 1]->setTextColour(RestGreen);
    }
    m_window->unsetCursor();
    m_text3->setBytes(QByteArray());
}
