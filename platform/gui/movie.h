// A movie file opened through FFmpeg (libavformat, libavcodec, libswscale):
// its picture size, duration and frame rate, and its frames in order as
// pictures. A file opens as a movie only when it has a video stream (not a
// cover picture) whose first frame decodes.
#pragma once

#include "platform/ref.h"

#include <QImage>
#include <QString>

#include <memory>

namespace platform {

class Movie : public Object {
public:
    // The file at the path opened as a movie; nothing when it is not one.
    static Ref<Movie> Open(const QString& path);

    Movie();
    ~Movie() override;
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    QString Path() const { return path_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Seconds; 0 when the file does not tell.
    double Duration() const { return duration_; }
    // Frames a second (25 when the file does not tell).
    double FrameRate() const { return frameRate_; }
    // The movie's first frame, decoded when it was opened.
    QImage FirstFrame() const { return first_; }

    // The frame after the last one given (the first after Rewind); a null
    // picture at the end of the movie or on a read failure.
    QImage NextFrame();
    // Starts the frames from the beginning again.
    void Rewind();

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    QString path_;
    int width_ = 0;
    int height_ = 0;
    double duration_ = 0;
    double frameRate_ = 25;
    QImage first_;
};

} // namespace platform
