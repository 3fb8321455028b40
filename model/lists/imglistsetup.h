// The slideshow settings of an image list: background colour and its switch,
// fade and display length choices with their custom lengths, loop, the
// screen, song information and the width of the list part of the panel.
// The raw menu choices (intv) turn into colours, seconds, a screen index and
// the texts of the show-length menu here; every read is worked out anew, so
// a changed choice counts from the next read on.
//
// intv: 0 background mode (1 = colorv), 1 "Keep Background", 2 fade item,
// 3 display, 4 "Loop", 5 show-length item, 6 "Show Song Info".
// dv: 1 the custom fade length, 2 the custom show length (seconds).
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

class imgListSetup : public platform::Object {
public:
    // Fades off, loop on, ten seconds a picture.
    imgListSetup()
    {
        intv[2] = 0;
        intv[4] = 1;
        intv[5] = 2;
    }

    // colorv when the background mode is 1, else the skin's window
    // background colour.
    platform::Color backColor() const;
    // The fade item's seconds; "Other..." (6) gives dv(1), anything unknown 0.
    double DefaultFadesecs() const;
    // The length item's seconds for items 0 to 7; every other item (the
    // separators, the audio items, "Other...") gives dv(2).
    double DefaultLengthSecs() const;
    // The display screen: intv(3), or the main screen (0) past the last one.
    std::int64_t Disp() const;
    // The text of item `item` (-1: the current one) of the length menu
    // (kind 5); empty for any other kind or an item outside 0 to 14.
    QString intvStr(std::int64_t kind, std::int64_t item) const;
    // 1 when "Keep Background" is on and the stored display is not the main
    // screen.
    std::int64_t keepBKa() const { return intv[1] == 1 && intv[3] > 0 ? 1 : 0; }
    std::int64_t showSongINfo() const { return intv[6]; }

    std::array<double, 10> dv{};
    std::array<std::int64_t, 10> intv{};
    std::int64_t plistWidth = 0;
    platform::Color colorv;
};
