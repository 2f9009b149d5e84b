#pragma once

#include <QWidget>

// The help window (Form8): Readme, Tutorial and Atlas pages. Modeless and
// always on top.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
