/*
 * Edits all eight frames in one modal dialog, working on copies held in its line boxes. Every
 * showing refills the boxes from the main window and puts the caret in the current frame's box.
 * Only the Ok path writes the boxes back, after which it reloads the main window's text box from
 * the frame that is then current. Frame numbers run from 1 to 8 throughout, while the box array
 * counts from 0.
 */
#include "namer/framesdialog.h"

#include "app/mainwindow.h"
#include "namer/dialogicons.h"
#include "platform/bytelineedit.h"
#include "platform/bytetextedit.h"
#include "platform/look.h"
#include "platform/pushbutton.h"
#include "platform/showmodal.h"
#include "platform/twips.h"
#include "platform/windowroutines.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

FramesDialog::FramesDialog(MainWindow* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Form10"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk - Animation Frames"));
    setWindowIcon(DialogIcons::filingCabinet());
    setFixedSize(Twips::toPixels(7935), Twips::toPixels(3855));
    createControls();
}

void FramesDialog::createControls()
{
    auto* prompt = new QLabel(QStringLiteral("Enter text to the frames below:"), this);
    prompt->setObjectName(QStringLiteral("Label9"));
    prompt->setAlignment(Qt::AlignCenter);
    Twips::place(prompt, 120, 120, 7695, 255);

    for (int k = 1; k <= 8; ++k) {
        // Rows are 375 twips high but only 360 apart, so neighbours overlap by 15: row 1 covers
        // 480 to 855 and row 2 starts at 840. Row 8 ends at 3375, above the buttons at 3480.
        const int top = 480 + 360 * (k - 1);
        auto* label = new QLabel(QStringLiteral("F%1").arg(k), this);
        label->setObjectName(QStringLiteral("Label%1").arg(k));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(Look::sansSerif(13.5, true));
        Twips::place(label, 120, top, 375, 375);

        auto* box = new ByteLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(k));
        box->setFont(Look::fixedsys(9));
        Twips::place(box, 600, top, 7215, 375);
        m_boxes[k - 1] = box;
    }

    QPushButton* okButton =
        MakePushButton(this, "Command1", QStringLiteral("Ok"), 5760, 3480, 975, 255);
    QPushButton* cancelButton =
        MakePushButton(this, "Command2", QStringLiteral("Cancel"), 6840, 3480, 975, 255);
    connect(okButton, &QPushButton::clicked, this, &FramesDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &FramesDialog::cancel);
}

// The boxes are filled before the modal loop starts. Nothing may touch the dialog after ShowModal,
// since the close box may have destroyed it.
void FramesDialog::showModally()
{
    CenterOnScreen(this);
    activate();
    ShowModal(this, m_mainWindow);
}

// Runs on hiding too, when the focus is left alone.
void FramesDialog::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Showing a dialog hands its focus widget a tab focus, which selects a
    // line box's whole text: put the caret back at the end.
    if (visible)
        focusCurrentBox();
}

// A cancelled dialog is only hidden and keeps its edited boxes; refilling them here discards those
// edits at the next showing.
void FramesDialog::activate()
{
    MakeTopmost(this);
    for (int k = 1; k <= 8; ++k)
        box(k)->setBytes(m_mainWindow->FrameText(k));
    focusCurrentBox();
}

void FramesDialog::focusCurrentBox()
{
    ByteLineEdit* current = box(m_mainWindow->frameLabelNumber());
    // The text's length is the position behind its last character: 5 for a text of five.
    current->setSelStart(int(current->text().size()));
    current->setFocus(Qt::OtherFocusReason);
}

void FramesDialog::ok()
{
    // The frames are stored before the main window's text box is refilled below, because that text
    // is read back from them.
    for (int k = 1; k <= 8; ++k)
        m_mainWindow->setFrameText(k, box(k)->bytes());
    hide();

    // Playback may have changed the current frame while the dialog was open:
    // the label tells which one is current now.
    ByteTextEdit* text3 = m_mainWindow->Text3();
    text3->setBytes(m_mainWindow->FrameText(m_mainWindow->frameLabelNumber()));
    text3->setSelStart(text3->byteLength());
    // The main window is activated before its text box gets the focus, so that typing can go on
    // there.
    if (!m_mainWindow->isActiveWindow())
        m_mainWindow->activateWindow();
    text3->setFocus(Qt::OtherFocusReason);
}

// The frames and the main window's text stay untouched; only the caret moves to the end.
void FramesDialog::cancel()
{
    hide();
    ByteTextEdit* text3 = m_mainWindow->Text3();
    text3->setSelStart(text3->byteLength());
}

void FramesDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape presses no button here (QDialog would reject and so destroy
    // the dialog); Enter presses none since no button is a default.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
