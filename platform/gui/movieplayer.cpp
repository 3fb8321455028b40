#include "platform/gui/movieplayer.h"

#include "platform/gui/movie.h"

#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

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
        // A movie the media back end cannot decode (no plug-in for its
        // codec) plays from the program's own decoder instead.
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error error, const QString&) {
                             if (error != QMediaPlayer::NoError)
                                 useOwnDecoder();
                         });
        QObject::connect(&frames_, &QTimer::timeout, &frames_, [this] { stepOwnDecoder(); });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::InvalidMedia)
                                 useOwnDecoder();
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
        unloadedPosition_ = 0;
        own_ = nullptr;
        frames_.stop();
        path_ = path;
        player_.stop();
        player_.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }
    // Like the platform control, Play and Stop raise their events as they
    // are asked, whether a movie is loaded or not. Stopping pauses, so the
    // movie keeps its position.
    void Play() override
    {
        if (own_)
            frames_.start();
        else if (!player_.source().isEmpty())
            player_.play();
        if (playing_)
            return;
        playing_ = true;
        if (onPlay)
            onPlay();
    }
    void Stop() override
    {
        frames_.stop();
        if (player_.playbackState() == QMediaPlayer::PlayingState)
            player_.pause();
        stopped();
    }
    bool IsPlaying() const override { return playing_; }
    // Without a movie the control keeps the position it was given.
    double Position() const override
    {
        return own_ || player_.source().isEmpty() ? unloadedPosition_ : double(player_.position()) / 1000.0;
    }
    void SetPosition(double seconds) override
    {
        unloadedPosition_ = seconds;
        if (own_)
            seekOwnDecoder(seconds);
        else if (!player_.source().isEmpty())
            player_.setPosition(qint64(seconds * 1000.0 + 0.5));
    }
    double Duration() const override { return own_ ? own_->Duration() : double(player_.duration()) / 1000.0; }
    void SetVolume(int) override {}

private:
    void useOwnDecoder()
    {
        if (own_ || path_.isEmpty())
            return;
        own_ = Movie::Open(path_);
        if (!own_)
            return;
        const double position = unloadedPosition_;
        frames_.setInterval(std::max(1, int(1000.0 / own_->FrameRate())));
        seekOwnDecoder(position);
        if (onOpen)
            onOpen();
        if (playing_)
            frames_.start();
    }
    // The frame at the position, decoded from the start.
    void seekOwnDecoder(double seconds)
    {
        own_->Rewind();
        QImage frame = own_->NextFrame();
        for (double at = 1.0 / own_->FrameRate(); at <= seconds && !frame.isNull(); at += 1.0 / own_->FrameRate()) {
            QImage next = own_->NextFrame();
            if (next.isNull())
                break;
            frame = std::move(next);
        }
        unloadedPosition_ = seconds;
        if (!frame.isNull() && onFrame)
            onFrame(frame);
    }
    void stepOwnDecoder()
    {
        if (!own_)
            return;
        const QImage next = own_->NextFrame();
        if (next.isNull()) {
            frames_.stop();
            unloadedPosition_ = own_->Duration();
            stopped();
            return;
        }
        unloadedPosition_ += 1.0 / own_->FrameRate();
        if (onFrame)
            onFrame(next);
    }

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
    // The program's own decoder, for a movie the back end cannot play.
    Ref<Movie> own_;
    QTimer frames_;
    QString path_;
    bool playing_ = false;
    bool opened_ = false;
    double unloadedPosition_ = 0;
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
