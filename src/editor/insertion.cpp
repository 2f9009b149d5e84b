/*
 * Carries out one insertion as separate steps that share a saved caret position, so TakeCaret has
 * to run before AddSeparator or PlaceCaret can give a meaningful position.
 */
#include "editor/insertion.h"

#include "editor/separatorrule.h"
#include "platform/bytetextedit.h"

Insertion::Insertion(ByteTextEdit* text) : m_text(text) {}

void Insertion::TakeCaret()
{
    m_selStartSaved = m_text->selStart();
}

void Insertion::AddSeparator()
{
    const int caret = m_text->selStart();
    if (!NeedsSeparator(caret, m_text->byteAt(caret - 1)))
        return;
    m_text->replaceSelection(";");
    ++m_selStartSaved;
    m_text->setSelStart(m_selStartSaved);
}

void Insertion::Insert(const QByteArray& command)
{
    m_text->replaceSelection(command);
}

// Counts from the saved position, not from where the insertion left the caret: saved at 5, moved
// to 6 by a separator, an advance of 4 gives 10.
void Insertion::PlaceCaret(int advance)
{
    m_text->setSelStart(m_selStartSaved + advance);
}

void Insertion::Focus()
{
    m_text->setFocus(Qt::OtherFocusReason);
}

void Insertion::Run(ByteTextEdit* text, const QByteArray& command, int advance, bool separatorRule)
{
    Insertion insertion(text);
    insertion.TakeCaret();
    if (separatorRule)
        insertion.AddSeparator();
    insertion.Insert(command);
    insertion.PlaceCaret(advance);
    insertion.Focus();
}
