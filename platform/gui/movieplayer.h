// The platform's movie player control, behind one small interface: load a
// movie file, play and stop it, read and set its position, read its
// duration, set its volume, and receive its frames as pictures and its Open,
// Play and Stop events. The program's player (ui/library/video/movp.h) sits
// on it; its sync, cue and control-strip rules therefore run on any player,
// and tests install a scripted one through SetMoviePlayerFactory.
//
// The built-in player plays through QtMultimedia: a QMediaPlayer whose
// frames go to a QVideoSink and come out as pictures (QVideoFrame::toImage),
// which the program draws itself, so offscreen windows and grabs hold them.
// No audio output is attached: the movie's sound stays silent.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

class MoviePlayer {
public:
    virtual ~MoviePlayer() = default;

    // Loads the movie file; an empty path unloads. The Open event follows
    // once the movie is ready (at once for a scripted player).
    virtual void Load(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // Seconds.
    virtual double Position() const = 0;
    virtual void SetPosition(double seconds) = 0;
    // Seconds; 0 while no movie is loaded or its length is not known yet.
    virtual double Duration() const = 0;
    // 0 (silent) to 256 (full); values above play louder.
    virtual void SetVolume(int volume) = 0;

    // The player's events.
    std::function<void()> onOpen;
    std::function<void()> onPlay;
    std::function<void()> onStop;
    std::function<void(const QImage&)> onFrame;
};

using MoviePlayerFactory = std::function<std::unique_ptr<MoviePlayer>()>;

// A new player: the QtMultimedia one unless a factory is installed.
std::unique_ptr<MoviePlayer> NewMoviePlayer();
// Installs the factory NewMoviePlayer uses; an empty one restores the
// built-in player.
void SetMoviePlayerFactory(MoviePlayerFactory factory);

} // namespace platform
