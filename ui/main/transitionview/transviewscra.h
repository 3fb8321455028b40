// The main window's transition view (mawra::fadeview): a transition view
// that adds no state and only answers the view's events, tying it to the
// main playlist, the main decks, the transition editor and its preview, the
// navigator, the effects panel and the main window's canvas and menus.
#pragma once

#include "ui/transitions/transviewsc.h"

class transitioneditorcontainer;

class transviewscra : public transViewsc {
public:
    transviewscra();

    // The handlers, each raised synchronously by the view on the main thread.
    // The transition state goes to the engine again, the main playlist
    // redraws and retimes itself 90 ticks later; in the automatic modes a
    // moved preview start (kind 2) starts the preview, and a running preview
    // follows the change.
    void OnChanged(const platform::Ref<ttransi>& transition, std::int64_t kind);
    // The running preview after a change: a moved offset stops entry B's
    // player, a moved preview start also moves entry A's player there, and
    // then, or when the shown sample was moved, entry A's transition samples
    // are cued again on decks F and G; the editor's snapshot is renewed.
    void FollowRunningPreview(transitioneditorcontainer& editor, const ttransi& transition);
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
