// The transition offset view of the main window: the end of the entry that
// plays on the current main deck (strip 0, top) above the start of the entry
// on the other main deck (strip 1), on one time axis. Dragging strip 1 sets
// the offset, the seconds between the end of the current entry and the start
// of the coming one (negative overlaps, positive leaves a gap); dragging
// strip 0 scrolls; a press on the bar below the strips sets where a preview
// of the hand-over starts. On release the view hands the trigger time (the
// current entry's duration plus the offset) to its host in Changed, which
// arms the engine's offset play.
//
// The view holds no decks: every fact about them comes from the events
// below, which the host answers; an event the host leaves unset answers 0,
// nothing or false. It works only while its content state is 0 (ready).
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class fadtem;
class pconv;
class plit;
class ppla;
class wavecpic;

class OffsetPlaysc : public sc {
public:
    OffsetPlaysc();
    ~OffsetPlaysc() override;

    // ---- Rows of the layout ------------------------------------------------
    static constexpr std::int64_t stripHeight = 62;
    static constexpr std::int64_t strip1Top = 71;
    static constexpr std::int64_t barTop = 133;

    // ---- Handlers of the base's events -------------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseEnter() override { mouseentered = true; }
    void MouseExit() override;
    void MouseMove(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Model and input (offsetplaysc.cpp) --------------------------------
    void BarDragAction(std::int64_t x);
    bool CheckTransitionPreviewFinished(double t);
    void Construct();
    void ContentOK(std::int64_t, std::int64_t v) { contentOKv = v; }
    void Enabled(bool b);
    static double FindClosest(const std::vector<double>& values, double x);
    std::int64_t GetOffset0();
    std::int64_t GetOffset1();
    std::int64_t GetOffsetByIndex(std::int64_t i) { return i != 0 ? GetOffset1() : GetOffset0(); }
    std::int64_t InternalIndex(std::int64_t i);
    void IsComingNextStartTimeChanged();
    void Offset(bool noUpdate, std::int64_t i, double value);
    double Offset(std::int64_t i) const { return i >= 0 && i < 2 ? Offsetval[std::size_t(i)] : 0; }
    double OffsetPositive(std::int64_t i);
    double PixelToPosition(std::int64_t x, std::int64_t side);
    double ResampleAmount(std::int64_t i);
    void Reset();
    std::int64_t ReversedInternalIndex(std::int64_t, std::int64_t i) { return 1 - InternalIndex(i); }
    void ScrollDragAction(std::int64_t x);
    double ScrollPosition(std::int64_t i) const { return i >= 0 && i < 2 ? ScrollPositionval[std::size_t(i)] : 0; }
    void Scrollposition(std::int64_t i, double value);
    void ScrollpositionPixel(std::int64_t) {}
    // Seconds per pixel of the side's wave picture; 0 before it exists.
    double SecondsPerPixel(std::int64_t, std::int64_t side) const;
    // The content state from the two main decks, by the host's ContentState
    // rule; without one the state stays as it is.
    void SetContentOKWithDecks(const platform::Ref<ppla>& deck0, const platform::Ref<ppla>& deck1);
    void SetProgress(double fraction);
    void SetZoom(double direction, bool extreme);
    void Update();
    void UpdateChange();
    void UpdateChangePreview();
    void UpdateResample();
    void uPreview();
    void zoom(double f);

    // ---- Drawing (offsetplaydraw.cpp) --------------------------------------
    void CreateWaveBackground();
    void CreateWavePocture();
    void DrawNowPlayingPosition(const platform::Ref<GrophicsCustom>& g);
    void DrawWC(std::int64_t side);
    static QString FormatRemaining(double seconds);
    void updateremaining();
    void UpdateTime(bool force, bool keepPreview, bool noDraw);

    // ---- Events the host answers -------------------------------------------
    std::function<std::int64_t()> Offset0;
    std::function<std::int64_t()> Offset1;
    std::function<platform::Ref<ppla>(std::int64_t)> GetDeck;
    std::function<double(std::int64_t)> NowPlayingDuration;
    std::function<double(std::int64_t)> NowPlayingPosition;
    std::function<double(std::int64_t)> DisplayNowPlayingPosition;
    std::function<double(std::int64_t)> DisplayNowPlayingPositionPreview;
    std::function<double(std::int64_t)> ComingNextStartTime;
    // Declared for the host; the view itself never asks them.
    std::function<double()> Crossfaderval;
    std::function<bool()> Sliderdifference;
    std::function<void(std::int64_t, double)> Changed;
    std::function<void(std::int64_t, double)> ChangedPreview;
    std::function<void(const QString&)> UpdateRemaininge;
    std::function<void(bool)> EnabledE;
    std::function<void(double, double, double)> UpdatePreviewPosition;
    // The decoder instance of an entry; the host gives the decoder module's.
    std::function<platform::Ref<pconv>(const platform::Ref<plit>&)> GetPconv;
    // The content state the two main decks give: 0 ready, 3 still decoding,
    // anything else nothing to show.
    std::function<std::int64_t(const platform::Ref<ppla>&, const platform::Ref<ppla>&)> ContentState;
    // Whether the mix mode is manual; unset, the mix settings decide.
    std::function<bool()> ManualMode;

    // ---- Fields ------------------------------------------------------------
    platform::Ref<Pocture> CaptionBackground;
    std::int64_t CaptionViewMode = 0;
    std::int64_t contentOKv = 0;
    std::array<std::array<platform::Ref<pconv>, 2>, 2> converter;
    double DragStartvalue = 0;
    std::int64_t DragTarget = 0;
    std::int64_t DrawNowPlayingPositionTime = 0;
    bool enabledval = false;
    std::int64_t fadeeditindex = 0;
    platform::Ref<::Grophics> HoldGrophics;
    platform::Ref<Pocture> holdPic;
    bool isdown = false;
    std::array<std::array<platform::Ref<plit>, 3>, 2> item;
    std::int64_t LastcontentOKv = 0;
    std::int64_t LastDrawNowPlayingPositionTime = 0;
    double lastnowplayingposition = 0;
    std::int64_t lastoffset0 = 0;
    std::int64_t lastoffset1 = 0;
    double lastpreviewposition = 0;
    std::array<double, 2> lastresampleamount{0, 0};
    double laststarttime = 0;
    bool lockresets = false;
    platform::Ref<Pocture> mainpic;
    platform::Ref<Pocture> midpic;
    bool mouseentered = false;
    bool needsdraw = false;
    std::int64_t nowposition = 0;
    std::array<double, 2> Offsetval{0, 0};
    bool OnlyTimeIndicator = false;
    std::array<double, 2> PreviewStart{0, 0};
    // The preview start the host last applied to a preview player.
    double lastpreviewstart = 0;
    std::int64_t progress = 0;
    double pzoom = 1.0;
    std::array<double, 2> ScrollPositionval{0, 0};
    std::int64_t startx = 0;
    std::array<platform::Ref<wavecpic>, 2> wavePocture;
    std::array<std::int64_t, 2> zoomvalue{0, 0};

    // Skin rebuilds asked for (the skin change counts on it).
    std::int64_t skinRebuilds = 0;

private:
    double duration(std::int64_t deck);
    bool manual() const;
    // The trigger time: the current entry's duration plus the offset.
    double triggerTime();
    void centreHandover();
    void redraw();
};
