#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Drives the modal dialogs and message boxes that open while a test waits
// in a modal loop. Every time a modal widget is on screen, the next step
// acts on it; a step that leaves its modal open hands it to the next step,
// and a step may open a nested modal for the next step to handle (while a
// step runs, its own modal goes to no other step). A modal
// that no step is left for is recorded and closed, so that a test fails
// instead of hanging. Steps write what they saw into the log.
class ModalScript : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(QWidget* modal, QStringList& log)>;

    explicit ModalScript(QList<Step> steps);

    const QStringList& log() const { return m_log; }
    // Modals that showed after the last step, or that a step did not expect.
    const QStringList& unexpected() const { return m_unexpected; }
    bool finished() const { return m_next == m_steps.size(); }

    // A short description: object name and caption, and a message box's
    // icon and text.
    static QString describe(QWidget* modal);
    // Closes a modal: a message box by its OK button, any other widget by
    // its close box.
    static void closeModal(QWidget* modal);

    // Steps for the common dialogs.
    // Types a path into the file dialog "CommonDialog1" and accepts it; logs
    // "CommonDialog1 <open|save> <the file name it offered>".
    static Step acceptFile(const QString& path);
    // Cancels the file dialog; logs as acceptFile.
    static Step cancelFile();
    // Logs the message box ("MessageBox <icon> <title>: <text>") and
    // presses its OK.
    static Step pressOk();
    // Logs the modal and presses one of its buttons by object name.
    static Step press(const QString& buttonName);
    // Logs the modal and closes it with its close box.
    static Step closeBox();

private:
    void poll();

    QList<Step> m_steps;
    qsizetype m_next = 0;
    QStringList m_log;
    QStringList m_unexpected;
    QList<QPointer<QWidget>> m_handling;
};
