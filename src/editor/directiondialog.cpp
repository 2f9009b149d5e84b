/*
 * Lets the user pick a direction by clicking a picture, and reports the pick through a
 * DirectionState shared with the caller, not through the dialog's result. The caller sets MoveVerb
 * and then runs Activate, which rebuilds the prompt, images and visible arrows from that state.
 * The event filter turns a left click into ArrowClick or CentreClick; both write the state before
 * hiding, so it can be read as soon as the dialog has gone.
 */
#include "editor/directiondialog.h"

#include "editor/editorimages.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int PressOffset = 30; // twips, right and down while pressed

// The enum's order, Up 0 to Right 3, is the index into m_arrows, both image stores and m_showsOn.
int index(Arrow arrow)
{
    return int(arrow);
}

} // namespace

DirectionDialog::DirectionDialog(DirectionState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_state(state)
{
    setObjectName(QStringLiteral("Form5"));
    // The close box deletes the dialog, while a pick only hides it. The flags survive either way,
    // being in m_state, which must outlive the dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vusk"));
    setWindowIcon(EditorImages::dialogIcon());
    setFixedSize(Twips::toPixels(2175), Twips::toPixels(2535));

    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    // Small enough for the prompt of every verb to fit its width.
    m_label1->setFont(Look::sansSerif(7));
    Twips::place(m_label1, 120, 120, 1935, 255);

    // The cross has a pitch of 720 twips: columns at 120, 840 and 1560, rows at 480, 1200 and
    // 1920.
    m_arrows[index(Arrow::Up)] = makePicture("Picture1", 840, 480);
    m_arrows[index(Arrow::Left)] = makePicture("Picture3", 120, 1200);
    m_centre = makePicture("Picture13", 840, 1200);
    m_arrows[index(Arrow::Right)] = makePicture("Picture4", 1560, 1200);
    m_arrows[index(Arrow::Down)] = makePicture("Picture2", 840, 1920);

    for (Arrow arrow : Arrows) {
        m_offImages[index(arrow)] = QPixmap::fromImage(EditorImages::arrowOff(arrow));
        m_onImages[index(arrow)] = QPixmap::fromImage(EditorImages::arrowOn(arrow));
        setImage(arrow, false);
    }
    m_centre->setPixmap(QPixmap::fromImage(EditorImages::noEntry()));
}

QLabel* DirectionDialog::makePicture(const char* name, int left, int top)
{
    auto* picture = new QLabel(this);
    picture->setObjectName(QLatin1String(name));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setAutoFillBackground(true);
    picture->setBackgroundRole(QPalette::Base);
    Twips::place(picture, left, top, 495, 495);
    picture->installEventFilter(this);
    return picture;
}

void DirectionDialog::setImage(Arrow arrow, bool on)
{
    m_arrows[index(arrow)]->setPixmap(on ? m_onImages[index(arrow)] : m_offImages[index(arrow)]);
    m_showsOn[index(arrow)] = on;
}

void DirectionDialog::Activate()
{
    m_label1->setText(QStringLiteral("Select a direction to ") + QLatin1String(m_state.MoveVerb) +
                      u':');
    // The same four labels serve every verb, so the last verb's images are cleared before this
    // verb's flags are applied.
    for (Arrow arrow : Arrows)
        setImage(arrow, false);
    for (Arrow arrow : Arrows) {
        const QByteArray word = DirectionWord(m_state.MoveVerb, arrow);
        if (!word.isEmpty() && m_state.flags.isOn(word))
            setImage(arrow, true);
    }
    // "turn" leaves only Left and Right; "move" shows all four.
    for (Arrow arrow : Arrows)
        m_arrows[index(arrow)]->setVisible(ArrowShown(m_state.MoveVerb, arrow));
    m_centre->show();
}

void DirectionDialog::ArrowClick(Arrow arrow)
{
    m_state.MoveDirection = DirectionWord(m_state.MoveVerb, arrow);
    // The insertion reads the flag after this change: the first click on "forward" turns it on and
    // gives "+forward", the next gives "-forward".
    m_state.flags.invert(m_state.MoveDirection);
    hide();
    setImage(arrow, !m_showsOn[index(arrow)]);
}

void DirectionDialog::CentreClick()
{
    // The empty word tells the caller to insert nothing; no flag changes.
    m_state.MoveDirection.clear();
    hide();
}

bool DirectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* picture = qobject_cast<QLabel*>(watched);
    if (!picture ||
        (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
        return QDialog::eventFilter(watched, event);

    auto* mouse = static_cast<QMouseEvent*>(event);
    const int offset = Twips::toPixels(PressOffset);
    if (event->type() == QEvent::MouseButtonPress) {
        picture->move(picture->pos() + QPoint(offset, offset));
        return true;
    }

    // The release puts the picture back before its click.
    const bool inside = picture->rect().contains(mouse->position().toPoint());
    picture->move(picture->pos() - QPoint(offset, offset));
    // Any button moves the picture, but only the left one clicks, and a release outside the
    // picture picks nothing.
    if (inside && mouse->button() == Qt::LeftButton) {
        if (picture == m_centre) {
            CentreClick();
        } else {
            for (Arrow arrow : Arrows) {
                if (picture == m_arrows[index(arrow)])
                    ArrowClick(arrow);
            }
        }
    }
    return true;
}

void DirectionDialog::keyPressEvent(QKeyEvent* event)
{
    // Only the pictures and the close box leave the dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
