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

    // Shows the chooser modally over its parent. True once its buttons have
    // hidden it; false once its close box has destroyed it.
    bool ask();

signals:
    // "name " or "say ", with its trailing blank.
    void usageChosen(const QByteArray& usageCommand);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseUsage(const QByteArray& usageCommand);
};
