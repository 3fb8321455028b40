// A deck's jog wheel, 103 x 103 on the player panel: the marker on the wheel
// follows the pointer (its angle is the control's value, kept by the
// container under the control's name: 0 at three o'clock, 0.25 at six), and
// a turn counts whole turns of the wheel into a running position: code 45
// at the start (the container answers the starting position), code 43
// while turning at most once per 7 ticks, code 44 at the release, always.
// A clockwise turn adds 1, with Shift 10; steps off the wheel's face count
// only once four steps in a row went the same way. A secondary click opens
// the deck's playlist-files menu. The wheel also keeps the mask it makes
// from the skin for its turning picture, dropped at a skin change so that
// the wheel makes it again.
#pragma once

#include "platform/ref.h"
#include "ui/kit/values/base/livecontrolra.h"

#include <cstdint>

class Pocture;
class ppla;

class PlayerJogWheelra : public LiveControlra {
public:
    PlayerJogWheelra();
    // The size 103 x 103, then the control's construction.
    void Constructor() override;

    // ---- Handlers of the base events -----------------------------------
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;
    void mouseup(std::int64_t x, std::int64_t y) override { EndDrag(x, y); }
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override { Drag(x, y); }
    // Redraws; raises Action unless NoAction, and PhysicalChange when first.
    void ValueChanged(bool first, bool noAction) override;

    // ---- Operations --------------------------------------------------------
    // One step of a turn; may report the running position.
    virtual void Change(std::int64_t x, std::int64_t y);
    // The marker from the pointer, then one step of the turn.
    virtual void Drag(std::int64_t x, std::int64_t y);
    // The last step at the release; always reports the final position.
    virtual void EndChange(std::int64_t x, std::int64_t y);
    virtual void EndDrag(std::int64_t x, std::int64_t y);
    virtual void Reset();
    virtual std::int64_t UpdateValue();
    virtual void ValueNoAction(double x);
    virtual std::int64_t ValueToPixel();
    // Adds the turns (ten times with Shift), never below 0, and reports
    // them (code 43) when more than 6 ticks passed since the last report.
    virtual void Changed(double turns, std::int64_t flag);
    // Adds the turns without the bound and reports them (code 44).
    virtual void EndChanged(double turns);
    // Asks the container for the turn's starting position (code 45).
    virtual void Started();

    // ---- Events for the owner ----------------------------------------------
    virtual void Action(double) {}
    virtual void PhysicalChange(double) {}

    // ---- Properties --------------------------------------------------------
    double extValue = 0;
    double extValue2 = 0;
    std::int64_t extvalue4 = 0;
    bool ForceChange = false;
    double lastdragvalue = 0;
    std::int64_t lastwasforward = 0;
    std::int64_t lastx = 0;
    std::int64_t lasty = 0;
    std::int64_t lastxdrag = 0;
    std::int64_t lastydrag = 0;
    bool NoAction = false;
    platform::Ref<ppla> pla;
    platform::Ref<Pocture> transmask;

private:
    // The marker's value for the pointer at (x, y).
    double pointerValue(std::int64_t x, std::int64_t y) const;
    // The turn's angle of the point and the turns since the previous step,
    // about the centre of a w x h wheel.
    double turnAngle(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const;
    double stepTurns(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, double ang) const;
    bool offFace(std::int64_t x, std::int64_t y);
    std::int64_t key(std::int64_t inset, std::int64_t marker);
    void startTurn(std::int64_t x, std::int64_t y);
};
