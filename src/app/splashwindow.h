#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

// The splash window (Form9): shown first; at 50 on its progress bar it
// shows the main window, at 100 it hides itself for good.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    // `showMainWindow` creates the main window when needed and shows it.
    explicit SplashWindow(std::function<void()> showMainWindow, QWidget* parent = nullptr);

    // One tick of Timer1 (every 20 ms).
    void timerTick();

    QProgressBar* ProgressBar1() const { return m_progressBar; }
    QLabel* statusLine() const { return m_status; }
    bool outlineDrawn() const { return m_outline; }

    // The splash picture, 319 x 319 pixels.
    static QPixmap drawPicture();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_showMainWindow;
    QPixmap m_picture;
    QLabel* m_status = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QTimer* m_timer = nullptr;
    bool m_outline = false;
};
