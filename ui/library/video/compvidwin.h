// The video window: a plain platform window that shows a movie in its movie
// player `mp`, the frame scaled into the window above a strip of movie
// controls. The file browser keeps one for the whole program
// (FileBrowserModule::viewVideop); a deck that opens its entry as a video
// links itself to it through `pla` and the controls' `pla`.
#pragma once

#include "platform/gui/movie.h"
#include "platform/gui/window.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"
#include "ui/library/video/movp.h"

#include <QTimer>

#include <cstdint>

class plit;
class ppla;
class QSlider;

// The control container of a video window.
class movcont : public sc {
public:
    platform::Ref<ppla> pla;
};

class compvidwin : public platform::Window, public platform::Object {
public:
    compvidwin();

    // Builds the movie controls; mode 1 (a deck's video) has no rate slider.
    void Construct(std::int64_t mode);
    // Takes the stored interface position and size while that placement is
    // in force; changes nothing otherwise.
    void initwh();
    // Stops the movie loaded, then shows the given one for the entry,
    // standing at its first frame; none hides the picture.
    void OpenNotComp(const platform::Ref<platform::Movie>& movie, const platform::Ref<plit>& entry);
    // Closes the window.
    virtual void Close() { close(); }

    // The rate slider of the controls; none in mode 1 and before Construct.
    QSlider* rate() const { return rate_; }
    // Where the frame is drawn: the window less the controls strip, the
    // frame's proportions kept.
    QRect pictureRect() const;

    platform::Ref<ppla> pla;
    platform::Ref<movcont> cont;
    platform::Ref<movp> mp;
    platform::Ref<plit> entry;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Steps a playing movie on by one frame; at its end it stands.
    void step();

    QSlider* rate_ = nullptr;
    QTimer frames_;
};
