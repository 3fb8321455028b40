// The review window's summary strip: the play position, the current track's
// number and length and the recording's total length in the skin's digits,
// under the labels "Position", "Track", "Duration" and "Total", over a
// background composed once. It paints only when a read-out's text changed
// since the last paint (Changed), and counts its paints.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <array>
#include <cstdint>

class Pocture;

class RecDoneDisplaysc : public sc {
public:
    enum ReadOut { PositionText = 0, TotalText = 1, TrackText = 2, DurationText = 3 };

    RecDoneDisplaysc();

    bool ContentChanged() override { return Changed(); }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // Builds the background; once, after the control has its size.
    void Construct();
    void CreateWaveBackground();
    void UpdatePosition(double seconds);
    void UpdateDuration(double seconds);
    // -1 leaves the number empty; otherwise at least two digits.
    void UpdateTrackNumber(std::int64_t number);
    void UpdateTrackDuration(double seconds);
    // Whether a read-out differs from what was painted last.
    bool Changed() const;
    void SetLastFlags() { lasttime = thistime; }

    const QString& Text(ReadOut which) const { return thistime[std::size_t(which)]; }

    std::array<QString, 4> thistime;
    std::array<QString, 4> lasttime;
    platform::Ref<Pocture> mainpic;
    platform::Ref<Pocture> topshadow;
    platform::Ref<Pocture> botshadow;
    // The paints so far.
    std::int64_t paints = 0;

private:
    void set(ReadOut which, const QString& text);
};
