// The program's movie player control, on the platform's movie (a movie file
// opened through platform/gui/movie.h): the player of the video window
// (compvidwin.h), which follows its deck, and of the picture window. It keeps
// the state a platform movie control has (the movie, position and duration
// in seconds, playing) and the frame it shows; the window that holds it
// draws that frame and steps it on while the movie plays.
#pragma once

#include "platform/folderitem.h"
#include "platform/gui/movie.h"
#include "platform/ref.h"

#include <QImage>
#include <QString>

#include <cstdint>

class plit;

class movp : public platform::Object {
public:
    virtual void updRate(double) {}
    virtual void Synctoaudioplayer(double) {}
    virtual void Play() { playing = ispl = true; }
    virtual void Stop() { playing = ispl = false; }
    // A movie is loaded.
    virtual bool hascontent() { return loaded; }
    // Stops and returns to the start time of the shown entry.
    virtual void Cue()
    {
        Stop();
        position = starttime;
    }
    // Stops a playing movie, starts a standing one.
    virtual void Playpause()
    {
        if (ispl)
            Stop();
        else
            Play();
    }
    // The player's own position setter: a seek, so the auto-pause cycle
    // starts a new passage (reset1 0). Setting `position` directly does not.
    virtual void PositionSet(double seconds)
    {
        position = seconds;
        reset1 = 0;
    }
    // Loads the movie (none unloads it) at its first frame, standing.
    void SetMovie(const platform::Ref<platform::Movie>& movie)
    {
        Stop();
        Movie = movie;
        loaded = bool(movie);
        position = 0;
        duration = movie ? movie->Duration() : 0;
        frame = movie ? movie->FirstFrame() : QImage();
        if (movie)
            movie->Rewind();
    }

    // Opens the movie of the list entry, standing at its first frame; a
    // movie that cannot be read leaves the player empty.
    void open(const platform::Ref<platform::FolderItem>& file, const platform::Ref<plit>& shown)
    {
        SetMovie(file ? platform::Movie::Open(file->NativePath()) : nullptr);
        entry = shown;
        title = file && loaded ? file->Name() : QString();
    }
    // Empties the player: no movie, no entry.
    void Reset()
    {
        SetMovie(nullptr);
        entry = nullptr;
        title.clear();
    }

    // The loaded movie, or none.
    platform::Ref<platform::Movie> Movie;
    // The list entry whose movie is loaded, or none.
    platform::Ref<plit> entry;
    // The frame shown.
    QImage frame;
    // The platform control's state: playing, the movie's position and
    // duration in seconds.
    bool playing = false;
    double position = 0;
    double duration = 0;
    bool loaded = false;
    // The player's flag: set when the movie starts playing, cleared when it
    // stops.
    bool ispl = false;
    // 0 while the auto-pause cycle must start (again) on the movie.
    std::int64_t reset1 = 0;
    QString title;
    double starttime = 0;
};
