#pragma once

#include <QPointer>

#include <functional>
#include <utility>

// Holds a window that is created at its first use. Leaving the window by
// its buttons only hides it; its close box destroys it (WA_DeleteOnClose),
// and the next use creates it afresh in its initial state.
template <class Window> class WindowHolder
{
public:
    using Factory = std::function<Window*()>;

    explicit WindowHolder(Factory factory) : m_factory(std::move(factory)) {}

    // The window, created when it does not exist.
    Window* get()
    {
        if (!m_window)
            m_window = m_factory();
        return m_window;
    }

    // The window if it exists, else nullptr.
    Window* existing() const { return m_window.data(); }
    bool exists() const { return !m_window.isNull(); }

private:
    Factory m_factory;
    QPointer<Window> m_window;
};
