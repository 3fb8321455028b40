/*
 * Wraps the platform's movie player and ties it to a list entry, its cue point and its rate.
 * Commands go down to the player, while `ispl` and `playing` change only when its Play and Stop
 * events come back. Opening loads the movie first and seeks to the cue point afterwards. Manual
 * seeks and pauses note the time in `syncdelay`, and Synctoaudioplayer leaves the movie alone
 * until that hold has run out. The rate is kept in the entry's deck state, where opencomp finds it
 * again.
 */
#include "ui/library/video/movp.h"

#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "ui/pictures/picaltsc.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

using platform::Ref;

MoviePosition::operator double() const { return owner_.player ? owner_.player->Position() : 0.0; }

MoviePosition& MoviePosition::operator=(double seconds)
{
    if (owner_.player)
        owner_.player->SetPosition(seconds);
    return *this;
}

movp::movp() : player(platform::NewMoviePlayer())
{
    Event_Open();
    // A movie ready tells its length.
    player->onOpen = [this] {
        // A length of 0 is passed over, so the one SetMovie took from the movie file stays.
        if (player->Duration() > 0)
            duration = player->Duration();
    };
    player->onPlay = [this] { Event_Play(); };
    player->onStop = [this] { Event_Stop(); };
    player->onFrame = [this](const QImage& picture) {
        // Stored before the callback runs, because the window paints from `frame`.
        frame = picture;
        if (frameArrived)
            frameArrived();
    };
}

movp::~movp()
{
    // The player's events must not reach a player half gone.
    player->onOpen = nullptr;
    player->onPlay = nullptr;
    player->onStop = nullptr;
    player->onFrame = nullptr;
}

void movp::Play() { player->Play(); }

void movp::Stop() { player->Stop(); }

// The control's own opening, once.
void movp::Event_Open() { rated = 1.0; }

void movp::Event_Play()
{
    // The flags change before `cont` is called, so the listener already sees the new state.
    ispl = playing = true;
    if (cont)
        cont(true);
}

void movp::Event_Stop()
{
    ispl = playing = false;
    if (cont)
        cont(false);
}

double movp::Duration() const
{
    if (!loaded)
        return 0;
    const double reported = player->Duration();
    return reported > 0 ? reported : duration;
}

void movp::Cue()
{
    // The stop comes before the entry test, so even when the missing entry throws, the movie
    // stands.
    Stop();
    if (!entry)
        platform::throwMissingObject();
    // Written straight to the position, so going to the cue starts no hold-off against the deck.
    position = entry->StartTime(0, false);
}

void movp::Cueset()
{
    if (!entry)
        platform::throwMissingObject();
    entry->SetStartTime(0, double(position));
}

void movp::filestart()
{
    Stop();
    position = 0.0;
}

double movp::getPositionfromCue() const
{
    if (!entry)
        platform::throwMissingObject();
    // Movie seconds turned into playing time: at position 30 with a start time of 10 and a rate of
    // 2 this is 10. `rated` must not be 0.
    return (double(position) - entry->StartTime(0, false)) / rated;
}

void movp::PositionfromCue(double offset)
{
    if (!entry)
        platform::throwMissingObject();
    position = entry->StartTime(0, false) + offset;
}

void movp::Playa()
{
    autom = 1;
    Play();
}

void movp::Playm()
{
    autom = 0;
    Play();
}

void movp::Playpause()
{
    // A start by hand clears `autom`, so Ispla is false for it.
    autom = 0;
    Setsyncdelay();
    if (!ispl)
        Play();
    else
        Stop();
}

void movp::Pause()
{
    Setsyncdelay();
    Stop();
}

void movp::PositionSet(double seconds)
{
    Setsyncdelay();
    position = seconds;
    lastsetpos = seconds;
    reset1 = 0;
}

void movp::Setsyncdelay() { syncdelay = platform::Ticks(); }

void movp::SetMovie(const Ref<platform::Movie>& movie)
{
    Stop();
    Movie = movie;
    loaded = bool(movie);
    // Length and first frame come from the movie itself, so they are there before the player
    // reports anything. Without a movie the empty path replaces what the player had loaded.
    duration = movie ? movie->Duration() : 0;
    frame = movie ? movie->FirstFrame() : QImage();
    player->Load(movie ? movie->Path() : QString());
}

void movp::open(const Ref<platform::FolderItem>& file, const Ref<plit>& shown)
{
    const Ref<platform::Movie> movie = file ? platform::Movie::Open(file->NativePath()) : nullptr;
    if (win)
        Setposwh(win, movie);
    entry = shown;
    // The entry's own title goes first, then the file's name if it is a movie, else nothing.
    title = shown && !shown->Title(0).isEmpty() ? shown->Title(0) : file && movie ? file->Name() : QString();
    SetMovie(movie);
    // Entry and title are already set at this point. Going on would make updp throw, as it needs a
    // loaded movie.
    if (!movie)
        return;
    PositionSet(shown ? shown->CuePoint(0) : 0.0);
    if (pa)
        updp();
    Play();
}

void movp::opencomp(const Ref<platform::Movie>& movie, const Ref<plit>& shown)
{
    Stop();
    // Unloading first means that a missing entry leaves the player empty rather than on the old
    // movie.
    SetMovie(nullptr);
    if (!shown)
        platform::throwMissingObject();
    // A stored rate of 0 counts as none and keeps the present one; others are held to 0.1 to 4, so
    // 5 becomes 4.
    if (shown->pst() && shown->pst()->ratev != 0)
        rated = std::max(0.1, std::min(4.0, shown->pst()->ratev));
    title = shown->Title(0);
    entry = shown;
    SetMovie(movie);
    PositionSet(shown->CuePoint(0));
    player->SetVolume(0);
    Res(nullptr);
}

void movp::Res(const Ref<platform::Movie>& given)
{
    const Ref<platform::Movie> movie = given ? given : Movie;
    // Without a usable size the old place stays, which also avoids dividing by zero.
    if (!movie || movie->Width() <= 0 || movie->Height() <= 0)
        return;
    // The smaller factor makes the whole picture fit. A 400 by 200 movie in an 800 by 600 area
    // takes factor 2: 800 wide, 400 plus 18 high, top at 91.
    const double factor = std::min(double(arw) / movie->Width(), double(arh) / movie->Height());
    const double s = Scal();
    width = std::int64_t(movie->Width() * factor * s);
    height = std::int64_t(movie->Height() * factor * s + stripHeight);
    // When the picture fills the area's height, the added 18 pixels make the player taller than
    // the area; the lower bound keeps the top at the area's edge and lets the surplus hang out
    // below.
    top = std::int64_t(std::max(double(art), double(art) + double(arh - height) / 2));
    left = std::int64_t(std::max(double(arlef), double(arlef) + double(arw - width) / 2));
}

void movp::Setposwh(QWidget* window, const Ref<platform::Movie>& movie, std::int64_t viewerBottom)
{
    // A window once given is remembered; null uses it again and throws if there is none.
    if (window)
        win = window;
    if (!win)
        platform::throwMissingObject();
    art = viewerBottom;
    arlef = 0;
    arw = win->width();
    arh = win->height() - art;
    Res(movie);
}

double movp::Scal() const
{
    const Ref<picaltsc> pane = pa.Get();
    return pane ? pane->Scalev() : 1.0;
}

void movp::Reset()
{
    if (loaded)
        player->Stop();
    SetMovie(nullptr);
}

void movp::Timer()
{
    updRate(-1);
    // An unknown length of 0 never stops the movie.
    if (loaded && Duration() > 0 && double(position) >= Duration())
        Stop();
}

void movp::updp()
{
    const Ref<picaltsc> pane = pa.Get();
    // Needs both a living pane and a loaded movie. A pane volume of 0.5 becomes 256.
    if (!pane || !loaded)
        platform::throwMissingObject();
    player->SetVolume(int(platform::Trunc(pane->Mvolume() * 512)));
}

void movp::updRate(double rate)
{
    // -1 stands for "no new rate". The deck state is created if the entry has none yet.
    if (rate != -1)
        rated = rate;
    if (entry)
        entry->pstCreateIf()->ratev = rated;
    // The platform player keeps the movie's own speed; the deck sync keeps
    // it with its deck.
}

void movp::Synctoaudioplayer(double deckPosition)
{
    if (platform::Ticks() - syncdelay < syncHoldTicks)
        return;
    // With the movie at 10, a deck at 11.5 is tolerated and one at 11.6 pulls it along. The
    // position is written directly, since PositionSet would restart the hold-off and block the
    // next correction.
    if (std::abs(double(position) - deckPosition) > syncTolerance)
        position = deckPosition;
}
