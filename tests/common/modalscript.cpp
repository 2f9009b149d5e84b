/*
 * Answers modal dialogs from a timer, so that a test blocked in a dialog's own event loop still
 * makes progress. Each poll looks for the active modal widget and gives it to the next step in the
 * list; the step factories return closures that log the modal and then accept, press or close it.
 * m_next and m_handling decide which step gets which modal. Once the steps are used up, any
 * further modal goes to m_unexpected and is closed.
 */
#include "modalscript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

ModalScript::ModalScript(QList<Step> steps) : m_steps(std::move(steps))
{
    QTimer::singleShot(10, this, &ModalScript::poll);
}

void ModalScript::poll()
{
    // A fresh timer for every poll: a timer does not fire again while its
    // own handler waits in a nested modal loop.
    QTimer::singleShot(10, this, &ModalScript::poll);
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || m_handling.contains(modal))
        return;
    if (m_next < m_steps.size()) {
        // The index moves on before the step runs. A poll that fires inside the step's nested loop
        // therefore takes the following step and does not run this one twice.
        const Step step = m_steps[m_next++];
        // While the step runs (and waits in a nested loop), its modal is
        // its own; a modal that it opens goes to the next step.
        m_handling.append(modal);
        step(modal, m_log);
        m_handling.removeOne(modal);
        return;
    }
    m_unexpected << describe(modal);
    closeModal(modal);
}

QString ModalScript::describe(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Critical, Question and no icon at all are logged alike as "other".
        const QString icon = box->icon() == QMessageBox::Warning ? QStringLiteral("warning")
                             : box->icon() == QMessageBox::Information
                                 ? QStringLiteral("information")
                                 : QStringLiteral("other");
        return box->objectName() + u' ' + icon + u' ' + box->windowTitle() + QStringLiteral(": ") +
               box->text();
    }
    return modal->objectName() + u' ' + modal->windowTitle();
}

void ModalScript::closeModal(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // A message box without an OK button falls through to close() below.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
    }
    modal->close();
}

namespace {

// Logs a file dialog as "CommonDialog1 <open|save> <offered name>"; any
// other modal is logged as unexpected and closed.
QFileDialog* fileDialog(QWidget* modal, QStringList& log)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) {
        log << QStringLiteral("not a file dialog: ") + ModalScript::describe(modal);
        ModalScript::closeModal(modal);
        return nullptr;
    }
    // Looks for the name field by the object name it has in Qt's own widget dialog; if there is
    // none, the log shows "?" as the offered name.
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    log << dialog->objectName() +
               (dialog->acceptMode() == QFileDialog::AcceptSave ? QStringLiteral(" save ")
                                                                : QStringLiteral(" open ")) +
               (nameEdit ? nameEdit->text() : QStringLiteral("?"));
    return dialog;
}

} // namespace

ModalScript::Step ModalScript::acceptFile(const QString& path)
{
    return [path](QWidget* modal, QStringList& log) {
        QFileDialog* dialog = fileDialog(modal, log);
        if (!dialog)
            return;
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // QFileDialog::accept() is protected; it is reached through QDialog.
        static_cast<QDialog*>(dialog)->accept();
        // A dialog that is still visible has not taken the path. Rejecting it ends its modal loop,
        // so the test goes on and finds the refusal in the log.
        if (dialog->isVisible()) {
            log << QStringLiteral("file dialog refused ") + path;
            dialog->reject();
        }
    };
}

ModalScript::Step ModalScript::cancelFile()
{
    return [](QWidget* modal, QStringList& log) {
        if (QFileDialog* dialog = fileDialog(modal, log))
            dialog->reject();
    };
}

ModalScript::Step ModalScript::pressOk()
{
    return [](QWidget* modal, QStringList& log) {
        log << describe(modal);
        closeModal(modal);
    };
}

ModalScript::Step ModalScript::press(const QString& buttonName)
{
    return [buttonName](QWidget* modal, QStringList& log) {
        log << describe(modal);
        if (auto* button = modal->findChild<QAbstractButton*>(buttonName)) {
            button->click();
        } else {
            log << QStringLiteral("no button ") + buttonName;
            closeModal(modal);
        }
    };
}

ModalScript::Step ModalScript::closeBox()
{
    return [](QWidget* modal, QStringList& log) {
        log << describe(modal);
        modal->close();
    };
}
