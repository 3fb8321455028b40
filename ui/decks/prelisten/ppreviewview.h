// The prelisten player strip: one drawn line that shows and steers a
// prelisten player. From the left: a play triangle while it plays or pause
// bars while it stands, the elapsed time, then a track with a progress bar,
// the song's title and, at its right end, the duration. A click on the icon
// and time starts or stops the player (a right click cues it); a click or
// drag in the track seeks. The main window's two strips (mawprel 0 and 1)
// also take the deck keys: a right click right of x 71 points them at the
// strip's player, and the strip that has them shows a bar under its icon.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class giffext;
class Pocture;
class ppla;

class ppreviewView : public sc {
public:
    // The help caption "Prelisten Player"; the base's construction is not
    // run.
    void Constructor() override;

    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations ----------------------------------------------------
    // Seeks to the position under pixel x of the strip.
    void Dragger(std::int64_t x);
    // The track's width: wid - lastlabelwidnn - 4.
    std::int64_t janaWid() const;
    // Reads the player and redraws when what is shown changed; formats the
    // times only while it plays or after it moved.
    void Update();

    // ---- Properties ----------------------------------------------------
    QString form;
    QString label;
    double lastdp = 0;
    QString lastform;
    std::int64_t lastposint = 0;
    std::int64_t lastsw = 0;
    // The x of the last seek of a drag; -1 after a press, so the next seek
    // runs.
    std::int64_t lastx1 = -1;
    // The strip's place among the main window's two (0, 1); -1 elsewhere.
    std::int64_t mawprel = -1;
    QString oldLabel;
    platform::Ref<ppla> player;
    std::int64_t posint = 0;
    // The text layer: glyphs through its mask, coloured by its colour layer.
    platform::Ref<Pocture> tempb;
    platform::Ref<giffext> previewplayicon;
    platform::Ref<giffext> previewpauseicon;
    bool lastpaused = false;
    QString form_durat;
    QString lastform_durat;
    // The width of the icon and time area as last laid out; the track begins
    // 2 pixels to its right. It keeps its width while a drag runs.
    std::int64_t lastlabelwidnn = 0;
    bool labelwidnn_fixed = false;

private:
    // The deck-keys target differs from the one last drawn (main window's
    // strips only).
    bool keysMoved() const;
};
