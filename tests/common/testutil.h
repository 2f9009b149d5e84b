#pragma once

#include <functional>

class QWidget;

// Shared helpers of the form tests.
namespace TestUtil {

// The program's look (style and fonts), as the program itself sets it.
void applyLook();

// Runs `action` on the next modal widget that opens while the test waits
// in a modal loop; polled every 10 ms for up to `timeoutMs`.
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

} // namespace TestUtil
