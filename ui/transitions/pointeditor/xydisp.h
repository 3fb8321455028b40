// The point editor: a drawn control inside an effects panel that shows the
// point envelope of the parameter the panel has selected and edits its
// points with the mouse. It owns no envelope: every drawing, press and
// position update asks the panel again for its effect, item and parameter
// (Points). In transition mode (clmode 0) the envelope belongs to an effect
// of the transition the panel's view shows, and the view is redrawn with
// the editor; in composition mode (clmode 1) to a composition's effect, and
// the editor can show the play position and guide lines.
//
// The transition view draws the same envelope into its effect area
// (DrawPointsHere) and forwards presses there (ExtMouse).
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class compLayer;
class PointArr;
class PointXY;
class pointxylist;
class ppla;
class transEffDisp;
class ttransi;

class xydisp : public sc {
public:
    xydisp();

    // ---- Answers to the base control (xydispdraw.cpp, xydispmouse.cpp) -----
    void Constructor() override;
    void Open() override { init(); }
    // The content check: true when something the drawing shows changed
    // since the last drawing.
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // The editor applies the interface zoom itself (its inset and markers).
    bool scalablecontrol() override { return true; }
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override { Dragging(x, y, Aw(), Ah()); }
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void MouseEnter() override {}
    void MouseExit() override {}

    // ---- Drawing (xydispdraw.cpp) ------------------------------------------
    void init();
    // Records what the drawing showed, for the content check.
    void previous_set();
    // Redraws the editor and, in transition mode, its panel's view.
    void Draw2();
    // Draws the envelope of the selection into the rectangle of g; with
    // displayOnly the pending point and the markers are left out.
    void DrawPointsHere(const platform::Ref<::Grophics>& g, std::int64_t left, std::int64_t top, std::int64_t width,
                        std::int64_t height, std::int64_t effectIndex, std::int64_t paramIndex,
                        std::int64_t displayOnly);

    // ---- Mouse editing (xydispmouse.cpp) -----------------------------------
    // The press in an area of w by h pixels: grabs the point whose box it
    // hits (Option deletes it instead), else places a new point. True when a
    // drag follows.
    bool MMouseDown(std::int64_t x, std::int64_t y, std::int64_t n, double w, double h);
    void Dragging(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
    // The release: the pending point enters the envelope and the panel hears
    // of the edit.
    void mMouseUp(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
    // The mouse of another view that draws the same envelope, relative to
    // its area of width by height; phase 0 press, 1 drag, 2 release.
    bool ExtMouse(double x, double y, std::int64_t width, std::int64_t height, std::int64_t phase);

    // ---- Envelope binding (xydispbinding.cpp) ------------------------------
    // The transition of the panel's view in transition mode; none when the
    // view shows none.
    platform::Ref<ttransi> RTrans() const;
    // The envelope edited: paramIndex -1 is the panel's parameter; create 1
    // gives the effect its item's envelope set when it has none.
    platform::Ref<PointArr> Points(std::int64_t effectIndex, std::int64_t paramIndex, std::int64_t create);
    // The last point's index, -1 without an envelope or points.
    std::int64_t pointUb();
    // Rebuilds the display list tp; false when no envelope resolved.
    bool DispArrCreate(std::int64_t effectIndex, std::int64_t paramIndex, std::int64_t displayOnly);
    bool DispArrCreate_processpoints(std::int64_t effectIndex, std::int64_t paramIndex, std::int64_t create);

    // ---- Geometry (xydispgeometry.cpp) -------------------------------------
    // The inset: half the point marker's width at the interface zoom.
    std::int64_t Filth() const;
    std::int64_t diFilth() const;
    std::int64_t Aw() const { return wid - 2 * Filth(); }
    std::int64_t Ah() const { return hei - 2 * Filth(); }
    std::int64_t awpfilthm1() const { return Aw() + Filth() - 1; }
    double wtox(std::int64_t x, std::int64_t w) const;
    double Htoy(std::int64_t y, std::int64_t h) const;
    double Resize_pointx(double x) const;
    std::int64_t PosToX(double x) const;
    void Resizearr(const platform::Ref<pointxylist>& dest, const platform::Ref<pointxylist>& src);
    void Coeffs_make();
    // The envelope follows a deck waveform: a composition with its wave
    // points on and a bound deck player.
    bool followsWave() const;
    // The selected parameter's current value; 0 without an effect.
    double getKnobf() const;

    // ---- Navigation and position (xydispnavigate.cpp) ----------------------
    void navigate(std::int64_t step);
    void positionTimer(std::int64_t mode, double position, double areaOut);
    void positionTimerNoParams(std::int64_t mode);

    // ---- Properties --------------------------------------------------------
    std::int64_t al = 0;
    std::int64_t AreaOutp = 0;
    std::int64_t at = 0;
    std::int64_t clmode = 0;
    bool down = false;
    bool hasPosition = false;
    bool ins = false;
    std::int64_t knobticks = 0;
    double lastknobf = 0;
    // The panel holding the editor; held weakly, the panel owns it.
    platform::WeakRef<transEffDisp> main;
    std::int64_t position = 0;
    std::int64_t selp = -1;
    // The pending point: the one the current press places.
    platform::Ref<PointXY> temp;
    std::int64_t tempind = 0;
    std::int64_t tickt = 0;
    platform::Ref<pointxylist> tp;
    platform::Ref<pointxylist> tpr;
    platform::Ref<ppla> pla;
    compLayer* clp = nullptr;
    double xyduration_seconds = 0;
    double offset_seconds = 0;
    double offset_xy01 = 0;
    double coeffs_rate = 1;
    double wavestart_notzeropixels = 0;
    std::int64_t wavestart_notzeropixels_Pixels = 0;
    bool points_nil = false;
    std::int64_t prev_position = 0;
    std::int64_t prev_areaoutp = 0;
    double prev_offset_xy01 = 0;
    double prev_coeffs_rate = 0;
    double prev_wavestart_notzeropixels = 0;
    platform::Ref<PointArr> prev_points;
    std::int64_t prev_clextp_wavepoints_modev = 0;
    std::int64_t xydisp_lastuniqueId = 0;
    bool down_isfirst = false;
    bool down_islast = false;
    platform::Ref<PointXY> lastpoint_edited;
    platform::Ref<PointXY> prev_lastpoint_edited;
    std::int64_t showselectedpoint_timer = 0;
    std::int64_t showselectedpoint_always = 0;
    std::int64_t prev_showselectedpoint_always = 0;
    std::int64_t prev_showselectedpoint_timer = 0;
};
