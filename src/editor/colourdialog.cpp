/*
 * Copies a colour and its number from a dragged square onto either of two boxes and hands the two
 * numbers out as bytes. The event filter turns presses and releases on the squares into beginDrag,
 * drop and endDrag, with m_dragSource telling whether a drag is under way. A box holds its state
 * in its own palette and caption, which valueOf reads and setBox writes. The caller runs Activate
 * before each showing and reads result() and the captions after it.
 */
#include "editor/colourdialog.h"

#include "editor/dialogcommands.h"
#include "editor/editorimages.h"
#include "platform/codepage.h"
#include "platform/look.h"
#include "platform/pushbutton.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

QLabel* makeBorderedLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignCenter);
    // A plain QLabel does not fill its background; without this the Window colours given to
    // squares and boxes would not show.
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

ColourDialog::ColourDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form6"));
    // Closing deletes the dialog and the box values with it; Ok and Cancel only hide it, so the
    // values last to the next opening.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk"));
    setWindowIcon(EditorImages::dialogIcon());
    setFixedSize(Twips::toPixels(2295), Twips::toPixels(2295));

    auto* prompt = new QLabel(QStringLiteral("Drag colors for appearance:"), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    prompt->setFont(Look::sansSerif(7)); // the size at which the prompt fits
    Twips::place(prompt, 120, 120, 2055, 255);

    for (int i = 0; i < ColourSquareCount; ++i) {
        QLabel* square =
            makeBorderedLabel(this, QStringLiteral("Label2(%1)").arg(i), QString::number(i));
        QPalette palette = square->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(ColourSquareRgb(i)));
        square->setPalette(palette);
        // Four to a row at a pitch of 360 twips: square 13 is in column 1, row 3, so left 480 and
        // top 1560.
        Twips::place(square, 120 + 360 * (i % 4), 480 + 360 * (i / 4), 255, 255);
        square->installEventFilter(this);
        m_squares[i] = square;
    }

    m_upper = makeBox("Label3(0)", 480);
    m_lower = makeBox("Label4(0)", 1200);
    m_upperCopy = valueOf(m_upper);
    m_lowerCopy = valueOf(m_lower);

    QPushButton* ok = MakePushButton(this, "Command1", QStringLiteral("Ok"), 120, 1920, 855, 255);
    QPushButton* cancel =
        MakePushButton(this, "Command2", QStringLiteral("Cancel"), 1320, 1920, 855, 255);
    connect(ok, &QPushButton::clicked, this, &ColourDialog::Ok);
    connect(cancel, &QPushButton::clicked, this, &ColourDialog::Cancel);
}

ColourDialog::~ColourDialog()
{
    // The override cursor belongs to the application and would outlast the dialog. hideEvent
    // cannot do this here, since a base destructor no longer reaches this class's override.
    endDrag();
}

QLabel* ColourDialog::makeBox(const char* name, int top)
{
    QLabel* box = makeBorderedLabel(this, QLatin1String(name), QStringLiteral("0"));
    box->setFont(Look::sansSerif(20)); // "13" fits inside the border
    QPalette palette = box->palette();
    // The box starts in the Base colour but holds it in the Window role, the one that valueOf and
    // setBox use.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    box->setPalette(palette);
    Twips::place(box, 1560, top, 615, 615);
    return box;
}

ColourDialog::BoxValue ColourDialog::valueOf(const QLabel* label)
{
    return {label->palette().color(QPalette::Window), label->text()};
}

void ColourDialog::setBox(QLabel* label, const BoxValue& value)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, value.backColour);
    label->setPalette(palette);
    label->setText(value.caption);
}

void ColourDialog::Activate()
{
    m_upperCopy = valueOf(m_upper);
    m_lowerCopy = valueOf(m_lower);
    // The dialog is reused, so an Accepted left by an earlier Ok must not count for this opening.
    setResult(QDialog::Rejected);
}

QByteArray ColourDialog::upperCaption() const
{
    return CodePage::fromDisplay(m_upper->text());
}

QByteArray ColourDialog::lowerCaption() const
{
    return CodePage::fromDisplay(m_lower->text());
}

void ColourDialog::Ok()
{
    // Set before hiding, so the result is in place once the dialog has gone.
    setResult(QDialog::Accepted);
    hide();
}

void ColourDialog::Cancel()
{
    setResult(QDialog::Rejected);
    hide();
    setBox(m_upper, m_upperCopy);
    setBox(m_lower, m_lowerCopy);
}

// A press with any button on a square starts dragging it; the pointer shows
// the drag icon until the release drops the square where the pointer is.
// The press captures the mouse, so the release comes back to the square.
bool ColourDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* square = qobject_cast<QLabel*>(watched);
    if (!square)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // A second button pressed during a drag starts nothing, which keeps the override cursor to
        // one level.
        if (!m_dragSource)
            beginDrag(square);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (m_dragSource == square) {
            // The event's position is relative to the square; rect() and childAt need it relative
            // to the dialog.
            const QPoint where =
                square->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
            // drop reads m_dragSource, so it has to run before endDrag clears it. A release
            // outside the dialog passes null, which matches no box.
            drop(rect().contains(where) ? childAt(where) : nullptr);
            endDrag();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ColourDialog::beginDrag(QLabel* square)
{
    m_dragSource = square;
    QApplication::setOverrideCursor(QCursor(QPixmap::fromImage(EditorImages::dragIcon()),
                                            EditorImages::DragIconHotSpot.x(),
                                            EditorImages::DragIconHotSpot.y()));
}

void ColourDialog::drop(QWidget* target)
{
    if (target == m_upper || target == m_lower)
        setBox(static_cast<QLabel*>(target), valueOf(m_dragSource));
}

void ColourDialog::endDrag()
{
    // The release, hideEvent and the destructor all come here; the test keeps
    // restoreOverrideCursor to one call for each setOverrideCursor.
    if (!m_dragSource)
        return;
    m_dragSource = nullptr;
    QApplication::restoreOverrideCursor();
}

void ColourDialog::hideEvent(QHideEvent* event)
{
    endDrag();
    QDialog::hideEvent(event);
}

void ColourDialog::keyPressEvent(QKeyEvent* event)
{
    // "Cancel" is no cancel button: Escape presses nothing.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
