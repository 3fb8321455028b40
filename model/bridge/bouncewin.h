// The export render's progress window as the engine bridge sees it: the
// bridge constructs and shows it when a bounce starts and closes it when the
// bounce ends. A composition's render shows it too (Cl_construct), with the
// pass under way and a cancel that reaches the composition. The drawn window (ui/recording/bouncewindow.h) takes these
// calls once the interface has installed it; the flags say what was asked.
#pragma once

#include <functional>

class compLayer;

class bouncewin {
public:
    // What the drawn window does with the bridge's calls.
    struct View {
        std::function<void()> construct;
        std::function<void()> show;
        std::function<void()> close;
        std::function<void(compLayer*)> clconstruct;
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
    // Builds and shows the window for a pass of the composition's render.
    static void Cl_construct(compLayer* composition)
    {
        constructed = shown = true;
        rendered = composition;
        if (view().clconstruct)
            view().clconstruct(composition);
    }
    static void Closeme()
    {
        constructed = shown = false;
        rendered = nullptr;
        if (view().close)
            view().close();
    }

    inline static bool constructed = false;
    inline static bool shown = false;
    // The composition whose render the window shows, or nothing.
    inline static compLayer* rendered = nullptr;
};
