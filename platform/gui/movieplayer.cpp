#include "platform/gui/movieplayer.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

namespace {

// The built-in player: QMediaPlayer into a QVideoSink, no audio output.
// Play and Stop events follow the media player's playing state; its end of
// media stops it.
class QtMoviePlayer final : public MoviePlayer {
public:
    QtMoviePlayer()
    {
        player_.setVideoSink(&sink_);
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_, [this](const QVideoFrame& frame) {
            if (onFrame && frame.isValid())
                onFrame(frame.toImage());
        });
        // The end of the movie stops it.
        QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &player_,
                         [this](QMediaPlayer::PlaybackState state) {
                             if (state == QMediaPlayer::StoppedState)
                                 stopped();
                         });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::LoadedMedia && !opened_) {
                                 opened_ = true;
                                 if (onOpen)
                                     onOpen();
                             }
                         });
    }

    void Load(const QString& path) override
    {
        opened_ = false;
        player_.stop();
        player_.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }
    // Like the platform control, Play and Stop raise their events as they
    // are asked, whether a movie is loaded or not. Stopping pauses, so the
    // movie keeps its position.
    void Play() override
    {
        if (!player_.source().isEmpty())
            player_.play();
        if (playing_)
            return;
        playing_ = true;
        if (onPlay)
            onPlay();
    }
    void Stop() override
    {
        if (player_.playbackState() == QMediaPlayer::PlayingState)
            player_.pause();
        stopped();
    }
    bool IsPlaying() const override { return playing_; }
    double Position() const override { return double(player_.position()) / 1000.0; }
    void SetPosition(double seconds) override { player_.setPosition(qint64(seconds * 1000.0 + 0.5)); }
    double Duration() const override { return double(player_.duration()) / 1000.0; }
    void SetVolume(int) override {}

private:
    void stopped()
    {
        if (!playing_)
            return;
        playing_ = false;
        if (onStop)
            onStop();
    }

    QMediaPlayer player_;
    QVideoSink sink_;
    bool playing_ = false;
    bool opened_ = false;
};

MoviePlayerFactory& factory()
{
    static MoviePlayerFactory installed;
    return installed;
}

} // namespace

std::unique_ptr<MoviePlayer> NewMoviePlayer()
{
    if (factory())
        return factory()();
    return std::make_unique<QtMoviePlayer>();
}

void SetMoviePlayerFactory(MoviePlayerFactory replacement) { factory() = std::move(replacement); }

} // namespace platform
