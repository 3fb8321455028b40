// The transition view: the end of entry A (the list entry that leaves) as a
// wave strip on top and the start of entry B (the entry after it) below, on
// one time axis, with the fade curves, the offset between them, the effect
// lane of the edited parameter, the preview start and the play positions.
// Element 0 of every two-element array belongs to entry A, element 1 to B.
//
// The view tells its host everything through the events below, raised
// synchronously inside the operation that causes them; an event without a
// handler is skipped. On the main window the host is transviewscra.
#pragma once

#include "ui/kit/controls/sc.h"
#include "ui/transitions/smpmod.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class DMenu;
class fadtem;
class PointArr;
class fzoomsubvert;
class pconv;
class plit;
class songListsc;
class transEffDisp;
class TransitionNavigatorSC;
class ttransi;
class wavecpic;

class transViewsc : public sc {
public:
    transViewsc();
    ~transViewsc() override;

    // ---- Events the host answers -------------------------------------------
    std::function<void(const platform::Ref<ttransi>&, std::int64_t kind)> Changed;
    std::function<void(std::int64_t x, std::int64_t y)> ChangeFadeInFilterType;
    std::function<void(std::int64_t x, std::int64_t y)> ChangeFadeOutFilterType;
    std::function<double()> ComingNextStartTime;
    std::function<void()> CueUpcoming;
    std::function<void()> NaviChanged;
    std::function<void()> NaviChanged2;

    // ---- Answers to the base control ---------------------------------------
    bool ContentChanged() override { return true; }
    // The view applies the interface zoom itself: its plain layout metrics
    // include the scale.
    bool scalablecontrol() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Model (transviewsc.cpp) -------------------------------------------
    // Leaves the content state at 1 without a redraw; the owner calls it
    // once the view's references are set.
    virtual void Construct();
    // Sets the content state (0 shown, 1 nothing to show, 3 waiting). Entry
    // A's same song becoming ready plays the short "transitioneditable"
    // sound.
    void ContentOK(bool noRedraw, std::int64_t value);
    // The content state from the two decoders, without a redraw: 1 without
    // A's, 3 while one present is still decoding, else 0.
    void SetContentOKWithConverters(const platform::Ref<pconv>& a, const platform::Ref<pconv>& b);
    // Raises Changed with the shown transition.
    void UpdateChange(std::int64_t kind);
    // The slow pass's step: ends the fade highlight once its deadline passed.
    virtual void timer();
    // Keeps a duplicate of the shown transition in copyTrans; mode 1 puts
    // the entries' effect presets into it as saving does.
    void Copy(std::int64_t mode);
    void CleartempValueB() { tempvalueb.fill(false); }
    // 0 while the view shows the coming transition of the main playlist, 1
    // once its navigator has moved to a later one; 0 with no list.
    std::int64_t EditIndex() const;
    // Whether the view edits effects: effect editing is on and its effects
    // panel shows an effect.
    bool FXEdit() const;
    // An effect is selected in the effects panel but effect editing is off.
    bool FXEdit_noneditable() const;
    // The entry the effects panel edits: 0 A, 1 B, -1 none; with mapped the
    // panel's own side index.
    std::int64_t FxIndex(bool mapped) const;
    // The filter of the shown transition's fade-out or fade-in: 0 volume, 1
    // low-pass, 2 high-pass; setting one raises Changed.
    void FadeOutType(std::int64_t type);
    void FadeInType(std::int64_t type);
    std::int64_t FadeOutType() const;
    std::int64_t FadeInType() const;
    platform::Ref<ttransi> Curt() const { return transiv; }

    // ---- Geometry (transviewgeometry.cpp) ----------------------------------
    // Seconds per pixel of the half's strip; a wave factor of 0 or below
    // counts as 1.
    double SecondsPerPixel(std::int64_t half) const;
    double SecsPerPixelwRate(std::int64_t half) const { return SecondsPerPixel(half); }
    // 1 for half 0; else entry B's playback speed over entry A's.
    double ResampleAmount(std::int64_t half) const;
    virtual void UpdateResample();
    double ItemRate(std::int64_t) const { return 1.0; }
    double itemRater(std::int64_t) const { return 1.0; }
    double PixelToPosition(std::int64_t x, std::int64_t half) const;
    std::int64_t PositionToPixel(double position, std::int64_t half) const;
    // Entry A's time at the left edge; it belongs to the shown transition.
    double ScrollPosition() const;
    void Scrollposition(double value);
    // Scrolls by pixels times seconds per pixel.
    void ScrollView(std::int64_t pixels, double secondsPerPixel);
    // Sets the zoom without scrolling; true when it reached the waveform.
    bool zoomtt(std::int64_t flag, double value);
    // Sets the zoom and centres the start of entry B; the transition keeps
    // the zoom. flag 0 while the zoom strip is dragged, 1 on release.
    virtual void zoom(std::int64_t flag, double value);
    // Sets the zoom and scrolls to entry A's time 0.
    virtual void zoom_scrolltostart(std::int64_t flag, double value);
    virtual double pzoom() const { return pzoomval; }
    virtual void SetZoom(double, bool) {}
    std::int64_t KwaveHeight() const;
    std::int64_t diKwaveHeight() const;
    std::int64_t infotTop() const;
    std::int64_t diinfotTop() const { return 23; }
    std::int64_t topwavetop(std::int64_t half) const;
    std::int64_t ditopwavetop(std::int64_t half) const;
    std::int64_t KPoint() const;
    std::int64_t dikPoint() const { return 9; }
    std::int64_t Dppoint_height() const;
    std::int64_t Dppoint_width() const;
    // The interface zoom the view was last scaled with, 1 unscaled.
    double scale() const;

    // ---- Wave pictures (transviewwave.cpp) ---------------------------------
    virtual void CreateWaveBackground();
    virtual void CreateWavePocture();
    // Renders entry index's strip and copies it into the held picture, with
    // that entry's effect lane under or over it; mode 1 draws into ext_alt
    // instead, cleared to the display colour first.
    void DrawWC(std::int64_t index, std::int64_t mode);
    // The off-screen picture of mode 1, of the view's size; the transition
    // sample view lays it faintly behind its own content.
    platform::Ref<Pocture> ext_alt;
    void drawWaveAside(std::int64_t index);
    std::int64_t skinRebuilds = 0;

    // ---- Drawing (transviewdraw.cpp, transviewlanes.cpp) -------------------
    void DrawNowPlayingPosition(const platform::Ref<GrophicsCustom>& g);
    void DrawNowLine(const platform::Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y1, std::int64_t y2);
    void Drawwc_effectarea_andpoints(std::int64_t index, const platform::Ref<GrophicsCustom>& g,
                                     std::int64_t beforeWave);

    // ---- Play positions and decoding progress (transviewtiming.cpp) --------
    void MouseEnter() override { mouseentered = true; }
    // Clears the idle caption, turns the fade display and the area hover
    // off; a held press keeps its caption.
    void MouseExit() override;
    bool mouseentered = false;
    // Polls the players and moves the markers; see transviewtiming.cpp.
    virtual void UpdateTime(bool force, bool storePreview, bool quick);
    std::int64_t timeUpdates = 0;
    // Shows the decode progress (0 to 1), redrawing at most once per whole
    // percent; nothing while the setting "hidprog" is 1.
    void SetProgress(double fraction);
    // Entry A's duration from its decoder; 0 without one.
    double NowPlayingDuration() const;
    // Records the Shift state and switches fade editing to it, redrawing
    // unless noRedraw.
    void FadeMode(bool noRedraw, bool shift);
    bool FadeMode() const { return FadeModeval; }

    // ---- Set-up (transviewsetup.cpp) ---------------------------------------
    // Takes up the navigated transition (position -1) or prepares the
    // decoders of a pair; mode 2 after navigation, when the transition
    // sample players follow the shown transition.
    virtual void SetView(std::int64_t position, std::int64_t mode);
    // True only when the view now shows a complete transition.
    bool Setview2(std::int64_t position, const platform::Ref<fadtem>& templ);
    // Takes up the navigated transition again.
    void LoadTransition() { Setview2(-1, nullptr); }
    // Forgets the shown transition and its entries.
    void ClearTransition();
    std::int64_t viewPosition = 0;
    std::int64_t viewMode = 0;

    // ---- Preview and navigation (transviewpreview.cpp, transviewnavi.cpp) --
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
    // Moves the list's navigation offset (its audioNavi): by the step when
    // the position is -1, to the position otherwise; kept within 0 and the
    // last playable entry as entry A (0 in manual mixing). A step back from
    // the first transition of an idle playlist moves the playlist start
    // back instead. Redraws, raises NaviChanged when the offset changed,
    // shows the transition of the new offset and raises NaviChanged2
    // (ui/lists/sublist/transviewnavi.cpp).
    void Navi(std::int64_t step, std::int64_t position);
    // Writes the caption of the shown pair into the navigator: their
    // 1-based positions among the playable entries and their titles; empty
    // in manual mixing. Then the main window's decks and preview players
    // are brought in line with the shown transition.
    void Setnavitext();
    platform::WeakRef<TransitionNavigatorSC> navigator;

    // ---- Key steps of the editing half (viewediting/transviewedit.cpp) -----
    // Moves the hand-over by direction x step seconds: what 0 the fade-out
    // start and the offset, 1 the offset only, 2 the fade-out start only.
    // The fade-out starts at most `adjust` before the outgoing entry's end;
    // the offset stays within plus and minus that entry's length. The
    // automatic preview start follows and Changed is raised; the scroll
    // position stays.
    void Shift(std::int64_t direction, double step, std::int64_t what);
    // Lengthens (or shortens) the fades by direction x step seconds, never
    // below 0: what 0 both, 1 the fade-out, 2 the fade-in, 3 the fade-out
    // keeping its start. A changed fade-out moves its start the other way
    // (not for 3), so that it ends where it ended. The fades show
    // highlighted for 40 ticks.
    void FadeAdjust(std::int64_t direction, double step, std::int64_t what);
    // Moves the start of the transition preview by direction x step
    // seconds, never before 0, and updates the preview.
    void Moveprelisten(std::int64_t direction, double step);
    // The start time of the coming entry; a changed one is kept and the
    // view redrawn.
    virtual void IsComingNextStartTimeChanged(double seconds)
    {
        if (seconds == comingNextStart)
            return;
        comingNextStart = seconds;
        Redraw();
    }
    double comingNextStart = 0;
    // Restarts of the automatic preview and preview updates asked for.
    std::int64_t previewRestarts = 0;
    std::int64_t previewUpdates = 0;

    // ---- Mouse editing (transviewmouse.cpp) --------------------------------
    // A press takes the context menu, a filter label, an intermediate fade
    // point (Shift), a fade handle, the preview start, the effect lane or
    // else an offset drag (lower half) or a scroll drag (upper half); true
    // when its drags and release follow. Changed is raised at the release
    // (the preview start: kind 2 at the press).
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override { Mmousedrag(x, y); }
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;

    // ---- Hit zones (transviewzones.cpp) ------------------------------------
    // The handle strip a press at y lies in, in the order the press tests
    // them: 1 fade-out start, 2 fade-out end, 3 fade-in end, 4 preview
    // start; 0 none.
    std::int64_t StripAt(std::int64_t y) const;
    // Whether (x, y) lies on the fade-out (0) or fade-in (1) filter label.
    bool OnFilterLabel(std::int64_t half, std::int64_t x, std::int64_t y) const;
    // The zones of the edited lane at (x, y) for the envelope's area.
    struct LaneZones {
        bool upperBand = false;
        bool lowerBand = false;
        bool onArea = false;
        bool leftHandle = false;
        bool rightHandle = false;
    };
    LaneZones EffectZones(std::int64_t lane, std::int64_t x, std::int64_t y, const PointArr& envelope) const;

    // ---- Dragging (transviewdrag.cpp) --------------------------------------
    // One drag step of the press, by FadeEditIndex, else by DragTarget.
    void Mmousedrag(std::int64_t x, std::int64_t y);
    void BarDragAction(std::int64_t x, std::int64_t y);
    void ScrollDragAction(std::int64_t x, std::int64_t y);
    // The offset within plus and minus entry A's length; unless noUpdate the
    // preview start moves and Changed is raised.
    void OffsetSetter(bool noUpdate, std::int64_t item, double seconds);
    double OffsetPositive(std::int64_t item) const;

    // ---- Effect areas (transvieweffects.cpp) -------------------------------
    // The selected parameter's envelope in the effects panel; none without
    // a panel, an effect or (create 0) an envelope set.
    platform::Ref<PointArr> Curp(std::int64_t create) const;
    // One drag step of a press in the effect lane: the area's handles, a
    // new area, or the point editor for a press on the area.
    void FXAdjust(std::int64_t x, std::int64_t y, std::int64_t lane);
    // Hands the mouse at (x, y) over the lane's area to the point editor;
    // phase 0 press, 1 drag, 2 release.
    bool FXAdjustExtMouse(std::int64_t x, std::int64_t y, std::int64_t lane, std::int64_t phase);
    static double FindClosest(const std::vector<double>& values, double x);

    // ---- Menu, copy, paste and templates (transviewmenu.cpp, transviewsave.cpp)
    // The context menu "fadeselsingle": "Copy", "Paste", "Save Preset...",
    // "Set Effect Area" and the fade templates; not shown without templates.
    void Showmenu(std::int64_t x, std::int64_t y);
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // The naming dialog's answer: kind 1 with "save", the name, the group
    // and the reset check box.
    void actione(std::int64_t kind, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;
    // Applies the copied transition to the shown one through the list's
    // transition reset list.
    void paste();
    // Saves the shown transition as the named fade template (replacing one
    // of the same name, in any letter case, in place; else added and the
    // list sorted).
    void SavePreset(const QString& name, const QString& group, std::int64_t effects, bool reset);
    // Puts the two entries' effect presets into the copy, entry A's
    // envelopes re-based to the fade-out start.
    void SavePresetAddEff(const platform::Ref<ttransi>& copy);
    // Puts entry A's active transition samples into the copy, re-based to
    // the fade-out start.
    void Savepresetaddsample(const platform::Ref<ttransi>& copy);
    // The fade-out start in entry A's time, within entry A.
    double PresetBase() const;
    // Raised when a saved template replaces the default one; the host makes
    // it the default.
    std::function<void(const platform::Ref<fadtem>&)> DefaultReplaced;

    // Asks the base control for a redraw and counts it.
    void Redraw();
    std::int64_t redraws = 0;
    // Times the view asked for the sound that marks its content ready.
    std::int64_t readySounds = 0;

    // ---- Properties --------------------------------------------------------
    platform::Ref<Pocture> CaptionBackground;
    std::array<std::int64_t, 2> CaptionViewMode{0, 0};
    std::int64_t contentokplid = 0;
    // 0 while the view shows a transition, 1 with nothing to show, 3 while
    // it waits for decoding.
    std::int64_t ContentOKv = 0;
    std::array<platform::Ref<pconv>, 2> Converter;
    platform::Ref<ttransi> copyTrans;
    std::int64_t creathei = 0;
    double DragStartvalue = 0;
    std::array<double, 2> DragStartvaluet{0, 0};
    std::int64_t DragTarget = 0;
    std::int64_t drawing = 0;
    std::array<std::int64_t, 2> DrawNowPlayingPositionTime{0, 0};
    std::int64_t FadeEditIndex = -1;
    bool FadeModeval = false;
    // 1 while the fades show highlighted after an adjustment, until the tick
    // count fadesvisible1ticks.
    std::int64_t fadesvisible1 = 0;
    std::int64_t fadesvisible1ticks = 0;
    std::int64_t fxadjusted = 0;
    // The effects panel that edits this view's transition (it refers back
    // to the view, so held weakly).
    platform::WeakRef<transEffDisp> fxmain;
    // The view's effect modes; FXMode[3] 1 is effect editing, FXMode[1] the
    // pointer at the left (1) or right (2) edge of the edited area.
    std::array<std::int64_t, 4> FXMode{};
    std::int64_t fxmodeticks = 0;
    platform::Ref<::Grophics> HoldGrophics;
    platform::Ref<Pocture> holdPic;
    bool isdown = false;
    std::array<platform::Ref<plit>, 2> item;
    platform::Ref<plit> itemwithTrans;
    std::array<std::int64_t, 2> LastDrawNowPlayingPositionTime{0, 0};
    std::int64_t lastnnavi = 0;
    std::array<double, 2> lastnowplayingposition{0, 0};
    double LastPositionBeforePausing = 0;
    std::array<double, 2> lastpreviewposition{0, 0};
    double lastresampleamount = 0;
    double laststarttime = 0;
    // The lists the view follows; the main window's construction sets both
    // to the main playlist.
    platform::Ref<songListsc> list;
    platform::Ref<Pocture> mainpic;
    platform::Ref<Pocture> midpic;
    std::int64_t nowposition = 0;
    bool OnlyTimeIndicator = false;
    double Progress = 0;
    double pzoomval = 1.0;
    std::int64_t shiftpres = 0;
    std::int64_t showAreaDuration = 0;
    // The transition-sample panel.
    platform::Ref<smpmod::smpPlayViewsc> smpPlay;
    std::int64_t startx = 0;
    platform::Ref<songListsc> sublist;
    std::array<double, 6> tempvalue{};
    std::array<bool, 7> tempvalueb{};
    std::int64_t tmode = 0;
    // The transition shown and edited; empty while none is.
    platform::Ref<ttransi> transiv;
    std::array<platform::Ref<wavecpic>, 2> wavePocture;
    // The zoom strip that shows the view's zoom.
    platform::WeakRef<fzoomsubvert> zoomcont;
    std::int64_t dwt4 = 0;
    std::int64_t creatwid = 0;
    std::int64_t didwt4 = 0;

private:
    void drawFadeCurves();
    void drawFilterLabel(std::int64_t half);
    void drawCaption(std::int64_t half, const QString& text);
    void drawProgressBar();
};
