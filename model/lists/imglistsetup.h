// The slideshow settings of an image list: background colour and its switch,
// fade and display length choices with their custom lengths, loop, the
// screen, song information and the width of the list part of the panel.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

class imgListSetup : public platform::Object {
public:
    // Fades off, loop on, five seconds a picture.
    imgListSetup()
    {
        intv[2] = 0;
        intv[4] = 1;
        intv[5] = 2;
    }

    // colorv when intv 0 is 1, else the skin's window background colour.
    platform::Color backColor() const;
    // The seconds of the fade choice (intv 2) and of the display length
    // choice (intv 5); the "Other..." choices read dv 1 and dv 2.
    double DefaultFadesecs() const;
    double DefaultLengthSecs() const;
    // The screen index (intv 3), 0 when there is no such screen.
    std::int64_t Disp() const;
    // For kind 5 the text of the length choice at the position (-1: the
    // stored choice); anything else the empty text.
    QString intvStr(std::int64_t kind, std::int64_t position) const;
    // "Keep Background" on while the show is on a second screen.
    bool keepBKa() const { return intv[1] == 1 && intv[3] >= 1; }
    std::int64_t showSongINfo() const { return intv[6]; }

    std::array<double, 10> dv{};
    std::array<std::int64_t, 10> intv{};
    std::int64_t plistWidth = 0;
    platform::Color colorv;
};
