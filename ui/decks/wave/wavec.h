// The zoomable waveform view of one deck: a light-weight control drawn into
// its window's host canvas. The same class serves a deck's large waveform,
// the editor player's, the recording review's, the main window's horizontal
// waveform and a composition layer's; owners differ in the properties they
// set and the events they handle.
//
// Its operations live by concern in ui/decks/wave/: binding, position,
// change test and layout (waveview.cpp, wavelayout.cpp), zoom and the
// picture cache (wavezoom.cpp, wavepictures.cpp), drawing, mouse and the
// composition overlays in files of their own.
#pragma once

#include "ui/kit/controls/sc.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class GrophicsCustom;
class InternalDragItem;
class PointArr;
class Pocture;
class RecDoneMarkerClass;
class clpopts;
class compLayer;
class deckaltviewsc;
class fzoomsub;
class fzoomsubvert;
class pconv;
class plit;
class ppla;
class wavecmultiple;
class wavecpic;

// The handlers an owner attaches to the view's own events; a missing one
// does nothing.
struct wavecEvents {
    // The drag step stored a new cue start (seconds).
    std::function<void(double)> cuechanged;
    // Something was dropped on the view.
    std::function<void(const platform::Ref<InternalDragItem>&)> DropObject;
    // The drag step moved the position (seconds); released is true for the
    // step of the mouse release.
    std::function<void(double, bool)> PositionChange;
};

class wavec : public sc {
public:
    // ---- Base events handled here -------------------------------------
    void Constructor() override;
    bool ContentChanged() override { return Event_ContentChanged(); }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override
    {
        Event_DrawContent(g, flag, n);
    }
    void DropObject(const platform::Ref<InternalDragItem>& item) override { Event_DropObject(item); }
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override { return Event_MouseDown(x, y, flag); }
    void MouseDrag(std::int64_t x, std::int64_t y) override { Event_MouseDrag(x, y); }
    void MouseUp(std::int64_t x, std::int64_t y) override { Event_MouseUp(x, y); }
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) override
    {
        return Event_MouseWheel(x, y, dx, dy);
    }
    void Open() override { Event_Open(); }
    void MouseEnter() override { Event_MouseEnter(); }
    void MouseMove(std::int64_t x, std::int64_t y) override { Event_MouseMove(x, y); }
    void MouseExit() override { Event_MouseExit(); }
    void skinChangedUpdatee() override { Event_skinChangedUpdatee(); }
    bool scalablecontrol() override { return Event_scalablecontrol(); }

    // ---- Operations, in table order -----------------------------------
    virtual bool Event_ContentChanged();
    virtual void Event_DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n);
    virtual void Event_DropObject(const platform::Ref<InternalDragItem>& item);
    virtual bool Event_MouseDown(std::int64_t x, std::int64_t y, bool flag);
    virtual void Event_MouseDrag(std::int64_t x, std::int64_t y);
    virtual void Event_MouseUp(std::int64_t x, std::int64_t y);
    virtual bool Event_MouseWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy);
    virtual void Event_Open();
    virtual void Event_MouseEnter();
    virtual void Event_MouseMove(std::int64_t x, std::int64_t y);
    virtual void Event_MouseExit();
    virtual void Event_skinChangedUpdatee();
    virtual bool Event_scalablecontrol();
    virtual bool Changed();
    virtual void CheckCreateWavePocture();
    // Resets the view: position 0, mouse released, pictures marked to render
    // anew (or rebuilt for the current whole-wave mode); noRedraw spares the
    // redraw.
    virtual void ClearWave(bool noRedraw);
    virtual platform::Ref<pconv> Conv();
    virtual void CreateWaveBackground();
    virtual void CreateWavePocture();
    virtual platform::Ref<PointArr> CureffParm(std::int64_t index);
    virtual void DragAction(std::int64_t x, std::int64_t y, bool final);
    virtual void DrawWC(const platform::Ref<GrophicsCustom>& g);
    virtual std::int64_t Entirev();
    virtual void LoopStartLenGet();
    virtual void MessagesSet(std::int64_t mode);
    virtual void MessagesUpdate();
    // Binds the view to a deck; none changes nothing.
    virtual void plass(const platform::Ref<ppla>& deck);
    // The position to show, seconds.
    virtual void Position(double v);
    virtual double posToPixel(double pos, double ref);
    virtual void Setzoom(bool out);
    virtual void updateWhole();
    virtual std::int64_t Wavemodebottomline();
    virtual double WidAsSeconds();
    // The zoom setter: stage goes to the band pictures, noredraw spares the
    // view and its strips a redraw.
    virtual void Zoom(std::int64_t stage, bool noredraw, double value);
    virtual void clpDrawSilentAB_bkfile(const platform::Ref<GrophicsCustom>& g);
    virtual void clpDrawGrid(const platform::Ref<GrophicsCustom>& g);
    virtual void clpDrawSilentAb(const platform::Ref<GrophicsCustom>& g);
    virtual void Drawwc_looparea(const platform::Ref<GrophicsCustom>& g);
    virtual double Sectopixel_another();
    virtual bool wascuedb();
    virtual void Zoomshortcutapply(std::int64_t toggle);
    virtual double pzoom();
    virtual double zoominternalscaling(double value);
    virtual double Zoom();
    virtual bool Zoomshortcut_validset();
    virtual void Clp_waveparam_test(std::int64_t mode, bool redraw);
    virtual void timer();
    virtual platform::Ref<wavecpic> wavePocturemain();
    virtual platform::Ref<Pocture> wavePocture2ndmain();
    virtual std::int64_t thiswavestart();
    virtual std::int64_t thiswaveend();
    virtual std::int64_t waveheight(std::int64_t band);
    virtual std::int64_t wavetop(std::int64_t band);
    virtual bool istriplewave();
    virtual std::int64_t waveareaheight();
    virtual bool triplewavesub();
    virtual bool notriplewave();
    virtual void DrawUpdate();
    virtual bool Changed_locators();
    // The deck reset; changes nothing.
    virtual void plaResetted() {}

    wavecEvents events;

    // ---- Binding and shown content ------------------------------------
    platform::Ref<ppla> pla;
    platform::Ref<compLayer> clp;
    std::int64_t entirec = -1;
    double positionval = 0;
    double StartPosition = 0;
    bool isDown = false;
    std::int64_t clpticks1 = 0;
    std::int64_t messagemode = 0;
    std::int64_t messagestart = 0;
    bool wascued = false;
    double posasLine = -1;
    double tempPosition = -1;
    std::vector<platform::Ref<RecDoneMarkerClass>> TrackMarkers;
    std::int64_t sSplits = 1;
    std::int64_t sBookmarks = 0;
    double LastSetPosition = 0;
    std::int64_t clp_waveparam_showfadeout = 0;
    // The alternative deck view that takes drops on the wave; held weakly,
    // the view holds its waves.
    platform::WeakRef<deckaltviewsc> deckAltdroplisten;
    platform::Ref<clpopts> clpoptsp;
    platform::Ref<wavecmultiple> wavePoctureall;
    double last_outputtempo = 0;

    // ---- Loop and silence values --------------------------------------
    double l1 = 0, l2 = 0;
    double looplastl1 = 0, looplastl2 = 0;
    double silentlastl1 = 0, silentlastl2 = 0;

    // ---- Pictures and zoom --------------------------------------------
    // Slot 0 the single wave, 1 to 3 the band waves of the triple layout.
    std::array<platform::Ref<wavecpic>, 4> WavePocture;
    // Per band, the texture picture tiled from the skin's wave texture.
    std::array<platform::Ref<Pocture>, 4> wavePocture2nd;
    // The two zoom shortcut values, 0 (closest) to 1 (widest).
    std::array<double, 2> pZoomv{0, 0};
    std::int64_t zoomshortcut_index = 0;
    // The zoom strips that steer the view; each holds the view, so the view
    // only points back at them.
    std::array<platform::WeakRef<fzoomsub>, 2> zoomcont;
    platform::WeakRef<fzoomsubvert> zoomcontv;
    platform::Ref<Pocture> mainpic;
    platform::Ref<Pocture> pastpicture;
    platform::Ref<Pocture> shadepicwhite;
    platform::Ref<Pocture> wholewavemsk;
    std::int64_t createdwidth = 0;
    std::int64_t createdheight = 0;
    bool createdtripplewave = false;
    std::int64_t cr1 = 0;
    std::int64_t lastwholewave = 0;

    // ---- What the drawing left for the change test --------------------
    std::int64_t lastmessagemode = 0;
    bool lasthascontent = false;
    platform::Ref<plit> lastplaitem;
    std::int64_t last_clp_waveparam_showfadeout = 0;
    double lposasline = -1;
    double lastapos = 0;
    std::int64_t lastaposi = 0;
    bool setchangedv = false;

    // ---- Mouse state --------------------------------------------------
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    double startval = 0;
    double startval_clp = 0;
    double clpshift1 = 0;
    std::int64_t LastTicks = 0;
    double lastposition = 400;
    double scrollposition = 0;
    bool pwaspaused = false;

    // ---- Drawing scratch ----------------------------------------------
    platform::Ref<GrophicsCustom> g;
    std::int64_t indx = 0;
    std::vector<double> poses;
    double pos1 = 0;
    double pos1v = 0;

    // ---- Drawing, mouse and overlays ----------------------------------
    // Shades the deck's loop into the mask of texture picture index (x and
    // y are not used).
    void Drawwc_looparea(std::int64_t index, std::int64_t x, std::int64_t y);

protected:
    // Redraws the view now (no context, both flags false).
    void redrawNow();
    // What the zoom strips are told: after the zoom setter redrew (unless
    // noredraw), after a zoom step, and when the shortcuts swapped.
    void zoomStripsRedraw();
    void zoomStripsStepped();
    void zoomShortcutButtonRedraw();
};
