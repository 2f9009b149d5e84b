#pragma once

class QWidget;

// Shows a window application-modal, stacked over `owner` (none: no owner),
// and returns once it has gone. Unlike QDialog::exec() it leaves a
// WA_DeleteOnClose window alive when the window only hides itself, so that
// it keeps its controls for the next showing: true then. False when it was
// closed (its close box): ShowModal has then destroyed it, so that the
// caller's next use creates it afresh. Place the window before the call.
bool ShowModal(QWidget* window, QWidget* owner);
