// The video window: a plain platform window that shows a movie in its movie
// player `mp` (drawn as the player's frame in the player's place) above a
// host canvas `main` holding the movie control strip `cont`. One window
// serves the program (FileBrowserModule::viewVideop); a deck that opens its
// entry as a video links itself through `pla` and the strip's `pla`. Every
// 80 ms the window steps the player and the strip and carries out a change
// of full-screen mode asked for by the strip (compvidwinplacement.cpp):
// the window never uses the platform's own full-screen mode, it covers the
// current screen or the main window's interface itself and hides the strip
// and the pointer.
#pragma once

#include "platform/gui/movie.h"
#include "platform/gui/window.h"
#include "platform/ref.h"
#include "ui/library/video/movcont.h"
#include "ui/library/video/movp.h"

#include <QRect>

#include <array>
#include <cstdint>

class HorizontalSliderRA;
class pgui;
class plit;
class ppla;
namespace platform {
class Timer;
}

class compvidwin : public platform::Window, public platform::Object {
public:
    static constexpr int timerPeriod = 80; // ms
    static constexpr int stripHeight = 28;

    compvidwin();
    ~compvidwin() override;

    // Builds the control strip and the canvas; mode 1 (a deck's video) has
    // no rate slider.
    void Construct(std::int64_t mode);
    // Takes the main window's interface place and size while the stored
    // interface position is in force; changes nothing otherwise.
    void initwh();
    // Stops the movie loaded, then hands the given one with its entry to the
    // player (none hides the player and empties it) and starts the player.
    void OpenNotComp(const platform::Ref<platform::Movie>& movie, const platform::Ref<plit>& entry);
    // Closes the window.
    virtual void Close() { close(); }

    // ---- Placement (compvidwinplacement.cpp) ---------------------------
    // The player's area for the requested full-screen mode, then its fit.
    void Mpar();
    // Carries out a change of the requested full-screen mode.
    void Updfullscreen();
    void Syncwinds() {}

    // ---- Events ----------------------------------------------------------
    void Timer1_Action();
    // Window coordinates; contextual: the platform's right or control click.
    bool MouseDown(int x, int y, bool contextual);
    void MouseMove(int x, int y);
    void Resized() override;
    bool CancelClose() override { return false; }

    // The rate slider when the strip shows it, else nothing.
    platform::Ref<HorizontalSliderRA> rate() const;
    // Where the frame is drawn: the player's place less its 18-pixel strip.
    QRect pictureRect() const;

    platform::Ref<movcont> cont;
    platform::Ref<movp> mp;
    platform::Ref<pgui> main;
    // The windowed rectangle saved on leaving mode 0.
    std::array<int, 4> ltwh{};
    platform::Ref<ppla> pla;
    // The full-screen mode in force: 0 windowed, 1 full, 2 centred half.
    std::int64_t wasfull = 0;
    std::int64_t xmid1 = 0;
    // The entry shown.
    platform::Ref<plit> entry;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The target of full screen and of initwh: the main window's interface
    // canvas in screen coordinates, when the stored position is in force.
    bool interfaceRect(QRect& target) const;
    void placeCanvas();

    platform::Ref<platform::Timer> Timer1;
};
