#pragma once

class QWidget;

// Shows a window application-modal, stacked over `owner` when one is given,
// and returns once it has gone; place the window before the call. Unlike
// QDialog::exec() it leaves a WA_DeleteOnClose window alive when the window
// only hides itself, so that it keeps its controls for the next showing:
// true then. False when it was closed (its close box): ShowModal has then
// destroyed it, so that the caller's next use creates it afresh.
bool ShowModal(QWidget* window, QWidget* owner);
