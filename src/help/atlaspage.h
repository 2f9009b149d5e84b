#pragma once

#include "help/atlascontent.h"

#include <QObject>

#include <array>

class AtlasPicture;
class ByteTextEdit;
class HelpLabel;
class QWidget;

// The Atlas page of the help window: the two picture selectors, the
// separator lines, the two atlas pictures with their labels, pointer lines
// and editor note, and the description box with its shadow. Its controls
// stand on the help window; it keeps no state outside them.
class AtlasPage : public QObject
{
    Q_OBJECT

public:
    explicit AtlasPage(QWidget* helpWindow);

    // The page's state whenever the "Atlas" option opens it: the main-window
    // picture shown, "The Ascii Namer" black and "The Script Editor" grey.
    void open();
    void hidePictures();

    AtlasPicture* picture(Atlas::Picture which) const;
    HelpLabel* label(int n) const { return m_labels[n - 1]; }

private:
    void createSelectors();
    void createSeparators();
    void createPictures();
    void createLabels();
    void createPointerLines();
    void createEditorNote();
    void createDescription();

    void selectPicture(Atlas::Picture which);
    void onLabelMoved(int n);
    void OpenDescription(int n, QPoint press);
    void CloseDescription();
    void onFreeAreaMoved(Atlas::Picture which);

    QWidget* m_window;
    HelpLabel* m_tan = nullptr;
    HelpLabel* m_tse = nullptr;
    AtlasPicture* m_picture1 = nullptr;
    AtlasPicture* m_picture2 = nullptr;
    std::array<HelpLabel*, Atlas::LabelCount> m_labels{};
    ByteTextEdit* m_text2 = nullptr; // the description shadow
    ByteTextEdit* m_text3 = nullptr; // the description box
};
