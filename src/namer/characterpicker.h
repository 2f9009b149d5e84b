#pragma once

#include "namer/converters.h"
#include "namer/highlight.h"

#include <QObject>
#include <QPointF>

class CharacterPicture;
class MainWindow;

// The character picker and the character converters of the main window:
// pointing at a character picture highlights a character, a press edits
// the current selection with it, and the three converter buttons rewrite
// the selection. Both edit Text3 from the same saved selection.
class CharacterPicker : public QObject
{
    Q_OBJECT

public:
    explicit CharacterPicker(MainWindow* mainWindow);

    void HighlightCell(PictureId picture, QPointF twips);
    void PickCharacter(Qt::MouseButton button);
    // The double click: the current frame becomes empty.
    void EmptyFrame();
    void ConvertSelection(ConversionTable table);

    const PickerState& state() const { return m_state; }
    int SelStartSaved = 0;
    int SelLengthSaved = 0;

private:
    CharacterPicture* picture(PictureId id) const;
    void connectPicture(PictureId id);
    QByteArray highlightedCharacter() const;

    MainWindow* m_mainWindow;
    PickerState m_state;
};
