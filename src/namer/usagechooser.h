#pragma once

#include <QByteArray>
#include <QDialog>

// The usage chooser (Form2): asks what the exported frames are for. Its
// usage buttons report the usage word and hide it; "Cancel" only hides it.
// Its close box destroys it. Enter and Escape press no button.
class UsageChooser : public QDialog
{
    Q_OBJECT

public:
    explicit UsageChooser(QWidget* parent = nullptr);

    // Shows the chooser modally and returns when it has been hidden or
    // closed.
    void ask();
    // True once the close box has closed the chooser: its owner then
    // destroys it.
    bool closedByCloseBox() const { return m_closedByCloseBox; }

signals:
    // "name " or "say ", with its trailing blank.
    void usageChosen(const QByteArray& usageCommand);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void chooseUsage(const QByteArray& usageCommand);

    bool m_closedByCloseBox = false;
};
