#pragma once

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;

// The colour dialog (Form6): fourteen numbered colour squares that are
// dragged onto an upper and a lower box. "Ok" hides the dialog for the
// "color" command to be inserted from the two boxes; "Cancel" puts the boxes
// back to what they showed at this opening. The boxes keep their values
// between openings.
class ColourDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ColourDialog(QWidget* parent = nullptr);
    ~ColourDialog() override;

    // The work of every showing once the dialog is placed: the boxes'
    // values are kept for "Cancel".
    void Activate();

    // The captions of the upper and the lower box: the two numbers.
    QByteArray upperCaption() const;
    QByteArray lowerCaption() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What a box shows; the copies at activation are kept in this form.
    struct BoxValue
    {
        QColor backColour;
        QString caption;
    };

    QLabel* makeBox(const char* name, int top);
    static BoxValue valueOf(const QLabel* label);
    static void setBox(QLabel* label, const BoxValue& value);
    void beginDrag(QLabel* square);
    void drop(QWidget* target);
    void endDrag();
    void Ok();
    void Cancel();

    std::array<QLabel*, 14> m_squares{};
    QLabel* m_upper = nullptr; // Label3(0)
    QLabel* m_lower = nullptr; // Label4(0)
    BoxValue m_upperCopy;      // Label3(1)
    BoxValue m_lowerCopy;      // Label4(1)
    QLabel* m_dragSource = nullptr;
};
