/*
 * Reads and writes the desktop clipboard through QGuiApplication, passing text through the code
 * page's clipboard form in both directions.
 */
#include "platform/clipboard.h"

#include "platform/codepage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Clipboard {

QByteArray text(bool* hasText)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    const bool holdsText = data && data->hasText();
    // Set before the early return, so a caller can tell an empty text from no text at all.
    if (hasText)
        *hasText = holdsText;
    if (!holdsText)
        return QByteArray();
    return CodePage::fromClipboard(data->text());
}

bool setText(const QByteArray& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(CodePage::toClipboard(text));
    return true;
}

} // namespace Clipboard
