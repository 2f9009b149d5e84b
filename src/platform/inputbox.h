#pragma once

#include <QByteArray>
#include <QDialog>

class ByteLineEdit;

// The modal input box: a prompt, an empty edit field, OK and Cancel. Its
// object name is "InputBox"; the field is "Text1", the buttons "OK" and
// "Cancel".
class InputBox : public QDialog
{
    Q_OBJECT

public:
    InputBox(QWidget* parent, const QString& title, const QString& prompt);

    // Asks over `parent` and waits for the answer: the text as typed, blanks
    // and all. Cancel, the close box and OK on an empty field all give the
    // empty text.
    static QByteArray Ask(QWidget* parent, const QString& title, const QString& prompt);

    QByteArray answer() const;

private:
    ByteLineEdit* m_edit = nullptr;
};
