#pragma once

class QWidget;

// Shows a window application-modal, stacked over `owner`, and returns once
// it has gone. Unlike QDialog::exec() it leaves a WA_DeleteOnClose window
// alive when the window only hides itself, so that it keeps its controls
// for the next showing. True when the window hid itself; false when it was
// closed (its close box), after which it is being destroyed.
bool ShowModal(QWidget* window, QWidget* owner);
