// The main window's transition view (mawra::fadeview): a transition view
// that adds no state and only answers the view's events, tying it to the
// main playlist, the main decks, the transition editor and its preview, the
// navigator, the effects panel and the main window's canvas and menus.
#pragma once

#include "ui/transitions/transviewsc.h"

class transviewscra : public transViewsc {
public:
    transviewscra();

    // The handlers, each raised synchronously by the view on the main thread.
    void OnChanged(const platform::Ref<ttransi>& transition, std::int64_t kind);
    // Opens the fade-filter menu of entry B's fade-in (fadeIn) or entry A's
    // fade-out at the view position.
    void OnChangeFilterType(bool fadeIn, std::int64_t x, std::int64_t y);
    double OnComingNextStartTime();
    void OnCueUpcoming();
    void OnNaviChanged();
    void OnNaviChanged2();
    // A saved template replaced the default: it becomes the default (the
    // main playlist's edited transitions asked about) and the main
    // controls' template selector shows it.
    static void OnDefaultReplaced(const platform::Ref<fadtem>& templ);
};
