#pragma once

#include <QWidget>

class ByteLineEdit;
class ByteTextEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The script editor window (Form4): the tool column on the left, the
// script text (Text1) on the right. It keeps itself above ordinary windows.
class ScriptEditor : public QWidget
{
    Q_OBJECT

public:
    explicit ScriptEditor(QWidget* parent = nullptr);

    ByteTextEdit* text() const { return m_text; }
    QPushButton* button(const char* name) const;
    // The sign boxes of "Run", "Jump" and "Attack".
    QLineEdit* signBox(const char* name) const;
    // The extras toggle (Command21): shows or hides the less used tools.
    void toggleExtras();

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
    void createToolColumn();

    ByteTextEdit* m_text = nullptr;
    QPushButton* m_extrasButton = nullptr;
    QGroupBox* m_notifyFrame = nullptr;
    QGroupBox* m_settingsFrame = nullptr;
    QGroupBox* m_cheatsFrame = nullptr;
};
