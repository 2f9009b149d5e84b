#pragma once

#include <QByteArray>
#include <QDialog>

class ByteLineEdit;
class QLabel;

// The key prompt (Form3): asks for the key (or alias name) to attach an
// exported command to, and whether to bind or alias it. Every leaving
// reports an answer; "Cancel" and the close box report an empty one. The
// close box destroys the prompt. Enter and Escape press no button.
class KeyPrompt : public QDialog
{
    Q_OBJECT

public:
    explicit KeyPrompt(QWidget* parent = nullptr);

    // Prepares the prompt for the usage word ("name " or "say ") and shows it
    // modally over its parent. True once its buttons have hidden it; false
    // once its close box has destroyed it.
    bool ask(const QByteArray& usageCommand);

    QLabel* Label1() const { return m_label1; }
    ByteLineEdit* Text1() const { return m_text1; }

signals:
    // "bind " or "alias " and the key followed by one blank; both empty
    // when the prompt was left without an answer.
    void answered(const QByteArray& attachCommand, const QByteArray& attachKey);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void attach(const QByteArray& attachCommand);
    void cancel();

    QLabel* m_label1 = nullptr;
    ByteLineEdit* m_text1 = nullptr;
};
