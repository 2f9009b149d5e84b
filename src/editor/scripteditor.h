#pragma once

#include <QWidget>

class ByteTextEdit;

// The script editor window (Form4): the tool column on the left, the
// script text (Text1) on the right. It keeps itself above ordinary windows.
class ScriptEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ScriptEditor(QWidget* parent = nullptr);

    ByteTextEdit* text() const { return m_text; }

    // Lays the editor over the main window's first character picture:
    // left at the main window's left, top below its caption and menu bar,
    // the picture's size plus 240 twips each way. Then FitEditorText.
    void DockEditor(const QWidget* mainWindow, QSize pictureTwips);
    // The text area right of the 1080-twip tool column, filling the rest.
    void FitEditorText();
    // Puts a dialog against the editor's right edge, tops aligned, after
    // setting the editor to its normal state.
    void PlaceBesideEditor(QWidget* dialog);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ByteTextEdit* m_text = nullptr;
};
