// The deck display: the 512 x 25 read-out strip of a main deck with the
// elapsed time, the artist and title, a repeat-one icon, a small timeline
// with a diamond position marker and the remaining time. It owns no deck
// logic: it asks its owner for the track's duration and hands positions to
// it through its events (the virtual functions of the events block), which
// the deck panel's subclass answers.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <array>
#include <cstdint>

class Pocture;
class plit;
class ppla;

class WaveDecknwtClasssc : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return Changed(); }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseMove(std::int64_t, std::int64_t) override {}
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override { Opene(); }

    // ---- Operations -------------------------------------------------
    virtual bool Changed();
    // Rebuilds the background in the display colour and the digit pictures.
    virtual void CreateWaveBackground();
    // Turns a timeline x into a position, shows it and reports it.
    virtual void DragAction(std::int64_t x, bool released);
    virtual platform::Ref<plit> dragPlitItem();
    virtual void DrawMidPoctureContent();
    virtual void DrawT(const platform::Ref<GrophicsCustom>& g);
    virtual void DrawTextData();
    virtual void DrawTLNW(const platform::Ref<GrophicsCustom>& g);
    virtual std::int64_t Ktimelinewidth() const;
    // Shows a new position in seconds (negative before the start).
    virtual void Position(double seconds);
    virtual void SetLastFlags();
    virtual void SetLocalTitleArtist(const platform::Ref<plit>& entry);
    virtual void SetOff(bool off, std::int64_t textindex);
    virtual bool TimeChanged() const;
    // Whether (x, y) lies on the timeline.
    virtual bool UpdateCursor(std::int64_t x, std::int64_t y) const;

    // The read-outs as DrawT draws them.
    QString elapsedText() const;
    QString remainingText() const;
    // The marker's offset from the timeline's start, in pixels; 0 while the
    // duration is 0 (a deck that reports none).
    std::int64_t markerOffset();

    // ---- Events for the subclass, in declaration order ---------------
    virtual void DisplayPosition(double) {}
    virtual double Duration() { return 0; }
    virtual void Opene() {}
    virtual void SetPosition(double) {}
    virtual void ToggleTime() {}

    // ---- Fields -----------------------------------------------------
    platform::Ref<ppla> pla;
    platform::Ref<plit> SongItem;
    QString LocalTitleArtist;
    bool OffMode = true;
    std::int64_t OffTextindex = 0;
    bool UpdateInfo = false;
    platform::Ref<Pocture> mainpic;
    platform::Ref<Pocture> midpic;
    double positionvalue = 0;
    std::int64_t negat = 0;
    std::int64_t thistimeminutes = 0;
    std::int64_t thistimeseconds = 0;
    std::int64_t thistimems = 0;
    std::int64_t thisremainingtimeminutes = 0;
    std::int64_t thisremainingtimeseconds = 0;
    std::array<std::int64_t, 6> last{};
    bool lastoffmode = false;
    std::int64_t lastofftextindex = 0;
    bool lastrepeatone = false;
    std::int64_t LastTimlinePosition = 0;
    QString lastLocalTitleartist;
    std::int64_t mode1 = 0;
    bool isDown = false;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    bool dragstarted = false;
    // Background rebuilds, counted for the re-skin pass's checks.
    std::int64_t skinRebuilds = 0;

private:
    bool repeatOne() const;
    void makeBackground();
};
