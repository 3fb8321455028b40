// The one shared instance of a window class: made on first access, ended by
// its close (the holder lets go at once and the window is deleted later), so
// the next access makes it afresh with its initial values; hiding keeps it.
#pragma once

#include <QPointer>

template <class T>
class SharedWindow {
public:
    static T* instance()
    {
        if (!held())
            held() = new T();
        return held();
    }
    static bool exists() { return bool(held()); }
    // Called by the window as it closes.
    static void ended(T* window)
    {
        if (held() == window)
            held() = nullptr;
        window->deleteLater();
    }

private:
    static QPointer<T>& held()
    {
        static QPointer<T> window;
        return window;
    }
};
