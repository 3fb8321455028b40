// The movie prelisten strip: one drawn line that shows and steers a movie
// player: the elapsed time at the left, followed by ">" while the movie
// plays, and from x 60 a track frame with a thin cursor at the play
// position. A click left of the track plays or pauses the movie (a right
// click cues it); a click or drag in the track moves the play position.
// While no movie player is bound, it shows the background and takes no
// clicks.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class movp;

class ppreviewViewmp : public sc {
public:
    // The help caption "Prelisten Player"; the base's construction is not
    // run.
    void Constructor() override;

    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;

    // ---- Operations ----------------------------------------------------
    // Moves the movie to the position under pixel x, at every call.
    void Dragger(std::int64_t x);
    // The track's width: wid - 62.
    std::int64_t janaWid() const;
    // Reads the movie player and redraws, every time.
    void Update();

    // ---- Properties ----------------------------------------------------
    QString form;
    // The movie's title, kept for the change test only.
    QString label;
    QString lastform;
    std::int64_t lastposint = 0;
    platform::Ref<movp> mp;
    QString oldLabel;
    std::int64_t posint = 0;
};
