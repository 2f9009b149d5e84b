#pragma once

#include <QIcon>

// Window icons of the frames dialog and the clipboard viewer, drawn in the
// sixteen colours of the classic desktop palette, at 16 x 16 and 32 x 32.
namespace DialogIcons {

// A two-drawer filing cabinet.
QIcon filingCabinet();

// A paper clip on a lined sheet.
QIcon paperClipOnSheet();

} // namespace DialogIcons
