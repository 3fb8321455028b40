// The program's movie player control, on the platform's movie player
// (platform/gui/movieplayer.h): the player of the video window
// (compvidwin.h), which follows its deck, and of the picture window, which
// follows its picture pane. It knows the list entry its movie belongs to,
// fits itself into an area of its window (the picture a movie's base size
// scaled to the area, plus an 18-pixel strip below it), jumps to and stores
// the entry's cue point, keeps a rate factor and pulls the movie back to its
// deck when they drift apart. The window that holds it draws `frame` in the
// player's place.
#pragma once

#include "platform/folderitem.h"
#include "platform/gui/movie.h"
#include "platform/gui/movieplayer.h"
#include "platform/ref.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class picaltsc;
class plit;
class movp;

// The platform player's position in seconds: reading asks the player, and
// writing seeks it, without the hold-off that PositionSet starts.
class MoviePosition {
public:
    explicit MoviePosition(movp& owner) : owner_(owner) {}
    MoviePosition(const MoviePosition&) = delete;
    MoviePosition& operator=(const MoviePosition&) = delete;
    operator double() const;
    MoviePosition& operator=(double seconds);

private:
    movp& owner_;
};

class movp : public platform::Object {
public:
    // The ticks after a manual position change, a pause or a play/pause
    // during which the deck does not pull the movie back.
    static constexpr std::int64_t syncHoldTicks = 120;
    // A drift up to this many seconds is left alone.
    static constexpr double syncTolerance = 1.5;
    // The height the platform control adds below the picture.
    static constexpr int stripHeight = 18;

    movp();
    ~movp() override;

    // ---- The platform control -----------------------------------------
    // Play and stop; the Play and Stop events follow from the player.
    virtual void Play();
    virtual void Stop();
    void Event_Open();
    void Event_Play();
    void Event_Stop();
    // The player's duration, else the movie file's; 0 without a movie.
    double Duration() const;

    // ---- Operations ----------------------------------------------------
    // Stops and goes to the entry's start time.
    virtual void Cue();
    // The entry's start time becomes the current position.
    void Cueset();
    // Stops and goes to 0.
    void filestart();
    // (position - the entry's start time) / rated.
    double getPositionfromCue() const;
    // Position = the entry's start time + offset.
    void PositionfromCue(double offset);
    // A movie is loaded.
    virtual bool hascontent() { return loaded; }
    // Playing and started by Playa.
    bool Ispla() const { return ispl && autom == 1; }
    void Playa();
    void Playm();
    // Stops a playing movie, starts a standing one; holds the sync off.
    virtual void Playpause();
    // Holds the sync off and stops.
    void Pause();
    // Holds the sync off and seeks; a seek also starts a new passage of the
    // auto-pause cycle (reset1 0).
    virtual void PositionSet(double seconds);
    void Setsyncdelay();
    // Opens the entry's movie in the picture window: fitted below its viewer,
    // at the entry's cue point, its volume from the pane, playing. A file
    // that is no movie leaves the player empty.
    void open(const platform::Ref<platform::FolderItem>& file, const platform::Ref<plit>& shown);
    // Opens the entry's movie in the video window, silent and standing at
    // the entry's cue point; the rate comes from the entry's deck state.
    void opencomp(const platform::Ref<platform::Movie>& movie, const platform::Ref<plit>& shown);
    // Fits the player into its area (arlef, art, arw, arh): the movie's base
    // size scaled to the area, the strip added, centred but never above or
    // left of the area.
    void Res(const platform::Ref<platform::Movie>& movie);
    // The area: below the picture window's viewer (its bottom edge given),
    // the window's whole width; then Res.
    void Setposwh(QWidget* window, const platform::Ref<platform::Movie>& movie, std::int64_t viewerBottom = 0);
    void Setscal(std::int64_t) {}
    // The pane's display scale, 1 without a pane.
    double Scal() const;
    // Unloads; the entry, title and rate stay.
    void Reset();
    // Periodic pass: records the rate, stops at the movie's end.
    void Timer();
    // The volume from the pane.
    void updp();
    // Records the rate (-1 keeps it) in the entry's deck state.
    virtual void updRate(double rate);
    // Jumps to the deck's position when they drift more than 1.5 seconds
    // apart and no hold-off is in force.
    virtual void Synctoaudioplayer(double deckPosition);
    // Loads the movie (none unloads it) at its start, standing.
    void SetMovie(const platform::Ref<platform::Movie>& movie);

    // ---- Properties ------------------------------------------------------
    // The area the player is fitted into.
    std::int64_t arh = 0;
    std::int64_t arlef = 0;
    std::int64_t art = 0;
    std::int64_t arw = 0;
    std::int64_t autom = 0;
    bool ispl = false;
    double lastsetpos = 0;
    platform::WeakRef<picaltsc> pa;
    // The entry whose movie is loaded.
    platform::Ref<plit> entry;
    double rated = 1.0;
    QString title;
    QWidget* win = nullptr;
    std::int64_t syncdelay = 0;
    // Raised with true on the player's Play event, false on its Stop event.
    std::function<void(bool)> cont;

    // The platform control: the movie, its place, whether it shows, the
    // frame it shows, whether it plays, its position.
    platform::Ref<platform::Movie> Movie;
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool visible = false;
    QImage frame;
    bool playing = false;
    MoviePosition position{*this};
    double duration = 0;
    bool loaded = false;
    // 0 while the auto-pause cycle must start (again) on the movie.
    std::int64_t reset1 = 0;
    // Asked to draw again when a new frame arrived.
    std::function<void()> frameArrived;

    std::unique_ptr<platform::MoviePlayer> player;
};
