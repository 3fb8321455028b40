// The export render's progress window as the engine bridge sees it: the
// bridge constructs and shows it when a bounce starts and closes it when the
// bounce ends. The drawn window (ui/recording/bouncewindow.h) takes these
// calls once the interface has installed it; the flags say what was asked.
#pragma once

#include <functional>

class bouncewin {
public:
    // What the drawn window does with the bridge's calls.
    struct View {
        std::function<void()> construct;
        std::function<void()> show;
        std::function<void()> close;
    };
    static View& view()
    {
        static View installed;
        return installed;
    }

    static void Construct()
    {
        constructed = true;
        if (view().construct)
            view().construct();
    }
    static void Show()
    {
        shown = true;
        if (view().show)
            view().show();
    }
    static void Closeme()
    {
        constructed = shown = false;
        if (view().close)
            view().close();
    }

    inline static bool constructed = false;
    inline static bool shown = false;
};
