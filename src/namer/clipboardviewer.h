#pragma once

#include "platform/clipboard.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class ByteTextEdit;
class QTimer;

// The clipboard viewer (Form11): shows the clipboard's text and keeps
// showing it while the clipboard changes; every edit the user makes in the
// box is written back to the clipboard at once. Modal, created at each
// opening and destroyed by its close box, the only way to close it.
class ClipboardViewer : public QDialog
{
    Q_OBJECT

public:
    // Replaces the clipboard's content by a text; false when the clipboard
    // cannot be opened.
    using ClipboardWriter = std::function<bool(const QByteArray&)>;

    explicit ClipboardViewer(QWidget* parent = nullptr,
                             ClipboardWriter writeClipboard = Clipboard::setText);

    // Centres the viewer on the screen, fills it from the clipboard and shows
    // it modally. Returns once its close box has destroyed it.
    void showModally();

    // One tick of Timer1: the clipboard's text into the box when it differs.
    void refresh();

    ByteTextEdit* Text1() const { return m_text1; }
    QTimer* Timer1() const { return m_timer1; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void writeBack();

    ClipboardWriter m_writeClipboard;
    ByteTextEdit* m_text1 = nullptr;
    QTimer* m_timer1 = nullptr;
};
