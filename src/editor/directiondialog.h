#pragma once

#include "editor/dialogcommands.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;

// The direction dialog (Form5): a cross of four arrows around a no-entry
// sign. An arrow click inverts that direction's flag under the current verb,
// records its word and hides the dialog; the centre picture hides it with no
// word. The insertion follows once the dialog has gone.
class DirectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DirectionDialog(DirectionState& state, QWidget* parent = nullptr);

    // The work of every showing once the dialog is placed: the prompt for
    // MoveVerb, the arrows' images from the flags, the arrows of the verb.
    void Activate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* makePicture(const char* name, int left, int top);
    void setImage(Arrow arrow, bool on);
    void ArrowClick(Arrow arrow);
    void CentreClick();

    DirectionState& m_state;
    QLabel* m_label1 = nullptr;
    std::array<QLabel*, 4> m_arrows{};
    QLabel* m_centre = nullptr;
    // The stores of the off and on images, and which one each arrow shows.
    std::array<QPixmap, 4> m_offImages;
    std::array<QPixmap, 4> m_onImages;
    std::array<bool, 4> m_showsOn{};
};
