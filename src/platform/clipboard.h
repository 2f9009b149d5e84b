#pragma once

#include <QByteArray>

// The desktop clipboard in plain-text form, as 8-bit codes through the code
// page. Lines go out with "\n"; read back, "\r\n", "\n" and "\r" are CR LF.
namespace Clipboard {

// The clipboard's text; empty when it holds none. `hasText` tells whether
// it held text at all.
QByteArray text(bool* hasText = nullptr);

// Replaces the clipboard's content by a text. False when there is no
// clipboard to write to.
bool setText(const QByteArray& text);

} // namespace Clipboard
