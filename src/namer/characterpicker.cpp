/*
 * Connects the two character pictures and three converter buttons to the text in Text3. Pointer
 * moves update m_state, and a later press inserts or edits with the character found there, because
 * the press signal carries a button but no position. Both pictures share that one state, so the
 * last move on either decides the character. Picking, emptying and converting each call
 * StoreCurrentFrame after changing Text3, so it runs with the new text in place.
 */
#include "namer/characterpicker.h"

#include "app/mainwindow.h"
#include "namer/characterpicture.h"
#include "namer/characterpictures.h"
#include "namer/glyphtable.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"

#include <QPushButton>

namespace {

const QColor SymbolBoxColour(255, 0, 0);
const QColor CodeBoxColour(0, 255, 0);

PickButton pickButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return PickButton::Left;
    case Qt::RightButton:
        return PickButton::Right;
    default:
        return PickButton::Other;
    }
}

} // namespace

CharacterPicker::CharacterPicker(MainWindow* mainWindow)
    : QObject(mainWindow), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("CharacterPicker"));
    // The table is needed only while the two images are drawn; the pictures keep the finished
    // images, so it can go out of scope here.
    const GlyphTable glyphs = loadGlyphTable();
    mainWindow->Picture1()->setImage(CharacterPictures::draw(glyphs, CharacterPictures::First));
    mainWindow->Picture2()->setImage(CharacterPictures::draw(glyphs, CharacterPictures::Second));
    connectPicture(PictureId::Picture1);
    connectPicture(PictureId::Picture2);

    connect(mainWindow->button("Command4"), &QPushButton::clicked, this,
            [this] { ConvertSelection(NormalFunkyRules); });
    connect(mainWindow->button("Command5"), &QPushButton::clicked, this,
            [this] { ConvertSelection(LargecaseSmallcaseRules); });
    connect(mainWindow->button("Command6"), &QPushButton::clicked, this,
            [this] { ConvertSelection(LetterPixelRules); });
}

CharacterPicture* CharacterPicker::picture(PictureId id) const
{
    return id == PictureId::Picture1 ? m_mainWindow->Picture1() : m_mainWindow->Picture2();
}

void CharacterPicker::connectPicture(PictureId id)
{
    CharacterPicture* box = picture(id);
    connect(box, &CharacterPicture::pointerMoved, this,
            [this, id](QPointF twips) { HighlightCell(id, twips); });
    connect(box, &CharacterPicture::buttonPressed, this, &CharacterPicker::PickCharacter);
    connect(box, &CharacterPicture::doubleClicked, this, &CharacterPicker::EmptyFrame);
}

QByteArray CharacterPicker::highlightedCharacter() const
{
    // Code 0 means that no character is highlighted. It gives an empty array, not an array holding
    // one zero byte, and PickCharacter relies on isEmpty() to tell the two apart.
    if (m_state.HighlightCode == 0)
        return QByteArray();
    return QByteArray(1, char(m_state.HighlightCode));
}

void CharacterPicker::HighlightCell(PictureId id, QPointF twips)
{
    // The leading :: selects the free function, which works on m_state; the plain name would find
    // this two-argument method instead.
    const HighlightResult result = ::HighlightCell(m_state, id, twips.x(), twips.y());
    CharacterPicture* thisPicture = picture(id);
    // The old outlines go first because drawOutline adds to a list, so without the clear each move
    // would leave its boxes behind.
    if (result.boxesDrawn) {
        thisPicture->clearDrawings();
        thisPicture->drawOutline(m_state.SymbolBoxX1, m_state.SymbolBoxY1, m_state.SymbolBoxX2,
                                 m_state.SymbolBoxY2, SymbolBoxColour);
        thisPicture->drawOutline(m_state.CodeBoxX1, m_state.CodeBoxY1, m_state.CodeBoxX2,
                                 m_state.CodeBoxY2, CodeBoxColour);
    }
    // With no character highlighted, Text1 and Text2 keep what they last showed.
    if (m_state.HighlightCode != 0) {
        m_mainWindow->Text1()->setBytes(QByteArray::number(m_state.HighlightCode));
        m_mainWindow->Text2()->setBytes(highlightedCharacter());
    }
    // Clearing the other picture on each move leaves outlines only on the picture that reported
    // the pointer last.
    const PictureId other = id == PictureId::Picture1 ? PictureId::Picture2 : PictureId::Picture1;
    picture(other)->clearDrawings();
}

void CharacterPicker::PickCharacter(Qt::MouseButton button)
{
    ByteTextEdit* text3 = m_mainWindow->Text3();
    SelStartSaved = text3->selStart();
    SelLengthSaved = text3->selLength();
    const PickEdit edit =
        pickEdit(pickButton(button), SelStartSaved, SelLengthSaved, highlightedCharacter());
    // An edit that removes nothing and inserts nothing is skipped, such as length 0 with no
    // highlighted character to insert.
    if (edit.replaces && (edit.length > 0 || !edit.text.isEmpty()))
        text3->replaceBytes(edit.start, edit.length, edit.text);
    // This follows the replacement, so that the positions apply to the text after the edit.
    if (edit.setsSelection)
        text3->setSelection(edit.selStart, edit.selLength);
    m_mainWindow->StoreCurrentFrame();
}

void CharacterPicker::EmptyFrame()
{
    ByteTextEdit* text3 = m_mainWindow->Text3();
    // Qt reports the first click of a double click as an ordinary press, so PickCharacter has
    // already run; its result is removed here with the rest.
    text3->replaceBytes(0, text3->byteLength(), QByteArray());
    m_mainWindow->StoreCurrentFrame();
}

void CharacterPicker::ConvertSelection(ConversionTable table)
{
    ByteTextEdit* text3 = m_mainWindow->Text3();
    SelStartSaved = text3->selStart();
    SelLengthSaved = text3->selLength();
    // With nothing selected, the conversion covers the whole text.
    const bool wholeText = SelLengthSaved == 0;
    const QByteArray ConvSource = wholeText ? text3->bytes() : text3->selectedBytes();
    const QByteArray ConvResult = convertText(table, ConvSource);
    // Text that no rule touches, such as a run of spaces, is not written back to the box.
    if (ConvResult != ConvSource) {
        if (wholeText)
            text3->replaceBytes(0, text3->byteLength(), ConvResult);
        else
            text3->replaceBytes(SelStartSaved, SelLengthSaved, ConvResult);
    }
    m_mainWindow->StoreCurrentFrame();
    // Conversion gives one byte for each byte, so the saved range still fits: start 2 and length 3
    // cover the same three places as before. With no selection, this puts the caret back.
    text3->setSelection(SelStartSaved, SelLengthSaved);
}
