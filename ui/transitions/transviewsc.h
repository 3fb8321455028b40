// The transition view, as far as the program has one yet: what it was last
// asked to show, whether its content is valid, its transition-sample panel,
// its two zoom values, and the requests to make its waveform pictures again
// at a skin change.
#pragma once

#include "ui/kit/controls/sc.h"
#include "ui/transitions/smpmod.h"

#include <array>
#include <cstdint>

class pconv;
class fzoomsubvert;
class plit;
class songListsc;
class transEffDisp;
class TransitionNavigatorSC;
class ttransi;

class transViewsc : public sc {
public:
    // Re-targets the view to the hand-over at the list's navigation offset
    // (position -1) or at a position, redraws it and rewrites the
    // navigator's caption.
    virtual void SetView(std::int64_t position, std::int64_t mode)
    {
        viewPosition = position;
        viewMode = mode;
        LoadTransition();
        // Decoding is not waited for yet: a transition found ends the wait.
        if (ContentOKv == 3 && transiv)
            ContentOKv = 0;
        ++redraws;
        Setnavitext();
    }

    // The height of one wave lane: the transition editor's wave height, the
    // alternative one while the current tab asks for it.
    virtual std::int64_t Diwaveheight() const;

    // Refreshes the view when its resample amount changed; the view has no
    // resample read-out yet.
    virtual void UpdateResample() {}
    // The slow pass's timer; ends the highlight of fades shown after a key
    // step, which comes with the view's drawing.
    virtual void timer() {}
    // The start time of the coming entry; a changed one is kept and the
    // view redrawn.
    virtual void IsComingNextStartTimeChanged(double seconds)
    {
        if (seconds == comingNextStart)
            return;
        comingNextStart = seconds;
        ++redraws;
    }
    double comingNextStart = 0;
    // ---- The transition preview (transviewpreview.cpp) ------------------------
    // Whether the running preview has played far enough to be stopped:
    // preview player 0 past the end of entry A's fade-out (or its effect
    // automation), player 1 past entry B's fade-in (or its automation), both
    // by the setting "transprev pause after", and the placed transition
    // samples of entry A played out. Never with that setting at 0.
    virtual bool CheckTransitionPreviewFinished();
    // Places the preview start the setting "transprev auto start" before
    // the earlier of the fade-out start and the offset; not while the user
    // drags with the preview playing.
    void AutoPreviewStart();
    // 1 while the shown transition is carried by an entry other than entry A.
    std::int64_t tmode = 0;
    // What the mouse drags in the view; 1 the preview start.
    std::int64_t DragTarget = 0;

    std::int64_t viewPosition = 0;
    std::int64_t viewMode = 0;
    std::int64_t redraws = 0;
    // 0 while the view shows a transition, 1 with nothing to show, 3 while
    // it waits for decoding.
    std::int64_t ContentOKv = 0;

    // The background and the wave picture of the view, made again from the
    // current skin; the drawing comes with the view, until then the
    // requests are counted.
    virtual void CreateWaveBackground() { ++skinRebuilds; }
    virtual void CreateWavePocture() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;
    // The outgoing (0) and incoming (1) entries of the transition shown;
    // empty while none is.
    std::array<platform::Ref<plit>, 2> item;
    // The transition-sample panel; nothing until the view builds it.
    platform::Ref<smpmod::smpPlayViewsc> smpPlay;

    // Moves the list's navigation offset (its audioNavi): by the step when
    // the position is -1, to the position otherwise; kept within 0 and the
    // last playable entry as entry A (0 in manual mixing). A step back from
    // the first transition of an idle playlist moves the playlist start
    // back instead. Redraws, counts a navigation when the offset changed,
    // and shows the transition of the new offset
    // (ui/lists/sublist/transviewnavi.cpp).
    void Navi(std::int64_t step, std::int64_t position);
    std::int64_t navigations = 0;
    // The offset before the latest Navi.
    std::int64_t lastnnavi = 0;
    // Writes the caption of the shown pair into the navigator: their
    // 1-based positions among the playable entries and their titles; empty
    // in manual mixing.
    void Setnavitext();
    platform::WeakRef<TransitionNavigatorSC> navigator;

    // ---- Zoom ----------------------------------------------------------------
    // Sets zoom 0 (the view's own, which pzoom reads) or zoom 1; other numbers
    // change nothing. The second form also scrolls the view back to its start.
    // Taking zoom 0 with a transition shown centres the view on the
    // transition's offset point, and the transition keeps the zoom.
    virtual void zoom(std::int64_t number, double value)
    {
        if (number == 0 || number == 1)
            zooms[std::size_t(number)] = value;
        if (number == 0)
            CentreOnOffset();
        ++redraws;
    }
    virtual void zoom_scrolltostart(std::int64_t number, double value)
    {
        zoom(number, value);
        scrollstart = 0;
    }
    virtual double pzoom() const { return zooms[0]; }
    // Zooming the view by a factor: the view has no such zoom, so nothing.
    virtual void SetZoom(double, bool) {}
    std::array<double, 2> zooms{1, 1};
    // Seconds from the start of the shown hand-over at the view's left edge.
    double scrollstart = 0;

    // The lists the view follows; the main window's construction sets both
    // to the main playlist.
    platform::Ref<songListsc> list;
    platform::Ref<songListsc> sublist;
    // The filter of the shown transition's fade-out or fade-in: 0 volume, 1
    // low-pass, 2 high-pass; nothing while no transition is shown.
    void FadeOutType(std::int64_t type);
    void FadeInType(std::int64_t type);
    // 0 while the view shows the coming transition of the main playlist, 1
    // once its navigator has moved to a later one; 0 with no list.
    std::int64_t EditIndex() const;

    // The decoder instances of the two entries shown.
    std::array<platform::Ref<pconv>, 2> Converter;

    // ---- Time marks, decode progress and fade mode (transviewtiming.cpp) ---
    void MouseEnter() override { mouseentered = true; }
    void MouseExit() override { mouseentered = false; }
    bool mouseentered = false;
    // Moves the now-playing and preview marks to the players' positions; the
    // marks are drawn with the view, until then each update is counted.
    virtual void UpdateTime(bool force, bool keepPreview, bool noDraw);
    std::int64_t timeUpdates = 0;
    // Shows the decode progress (0 to 1) as a whole percent, redrawing when
    // the percent changes; nothing while the setting "hidprog" is 1.
    void SetProgress(double fraction);
    std::int64_t progress = 0;
    // Records the Shift state and switches fade editing to it, redrawing
    // unless noRedraw.
    void FadeMode(bool noRedraw, bool shift);
    bool FadeMode() const { return fademode; }
    bool fadeshift = false;
    bool fademode = false;
    // The view's construction; its drawing comes with the view, until then
    // each construction is counted.
    virtual void Construct() { ++constructs; }
    std::int64_t constructs = 0;
    // The effects panel that edits this view's transition (it refers back
    // to the view, so held weakly), and the vertical zoom strip that shows
    // its zoom.
    platform::WeakRef<transEffDisp> fxmain;
    // The view's effect modes; FXMode[3] 1 is effect editing.
    std::array<std::int64_t, 4> FXMode{};
    // Whether the view edits effects: effect editing is on and its effects
    // panel shows an effect.
    bool FXEdit() const;
    platform::WeakRef<fzoomsubvert> zoomcont;

    // ---- The transition shown and its editing (transviewedit.cpp) ----------
    // The transition the view shows and edits, and the entry it leaves;
    // both empty while the view shows none.
    platform::Ref<ttransi> transiv;
    platform::Ref<plit> outgoing;
    platform::Ref<ttransi> Curt() const { return transiv; }
    // Takes the transition at the list's navigation position: in automatic
    // and semi-automatic mixing the one from that entry (or the marker row
    // after it, which owns it) to the next entry, none for the last entry;
    // in manual mixing the one of the entry on the deck now playing.
    void LoadTransition();
    void ClearTransition();
    // The length of the outgoing entry: its splitter end when it has one,
    // else its file's duration; 0 while the file is not open.
    double NowPlayingDuration() const;

    // Moves the hand-over by direction x step seconds: what 0 the fade-out
    // start and the offset, 1 the offset only, 2 the fade-out start only.
    // The fade-out starts at most `adjust` before the outgoing entry's end;
    // the offset stays within plus and minus that entry's length. The
    // automatic preview restarts; the scroll position stays.
    void Shift(std::int64_t direction, double step, std::int64_t what);
    // Lengthens (or shortens) the fades by direction x step seconds, never
    // below 0: what 0 both, 1 the fade-out, 2 the fade-in, 3 the fade-out
    // keeping its start. A changed fade-out moves its start the other way
    // (not for 3), so that it ends where it ended. The fades' values show
    // for 40 ticks.
    void FadeAdjust(std::int64_t direction, double step, std::int64_t what);
    // Scrolls the view by direction x step seconds.
    void ScrollView(std::int64_t direction, double step);
    // Moves the start of the transition preview by direction x step
    // seconds, never before 0, and updates the preview.
    void Moveprelisten(std::int64_t direction, double step);
    // The seconds the view's width shows at its zoom; until the view draws
    // its time line, a zoom of 0 shows a minute, 1 a tenth of one.
    double VisibleSeconds() const;
    // Scrolls so that the transition's offset point (OffsetA + adjust) is in
    // the middle of the view; nothing without a transition.
    void CentreOnOffset();
    // Tick count until which the fades' values show (0: not shown).
    std::int64_t fadesvisible1 = 0;
    // The effect-area mode's tick count, 0 again whenever the mode switches.
    std::int64_t fxmodeticks = 0;
    // Restarts of the automatic preview and preview updates asked for.
    std::int64_t previewRestarts = 0;
    std::int64_t previewUpdates = 0;
};
