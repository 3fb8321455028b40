// What the generator writes besides the pictures: each set's colour file,
// an empty placement list, and files replaced whole.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace skingen {

// The 22 skin colours of each set, in the order of "Colors.txt".
inline constexpr int greyColours[22][3] = {
    {71, 67, 64},    {251, 248, 245}, {198, 198, 198}, {45, 45, 45},    {48, 48, 48},    {67, 63, 60},
    {251, 248, 245}, {102, 96, 91},   {67, 63, 60},    {251, 248, 245}, {38, 36, 34},    {251, 248, 245},
    {251, 248, 245}, {38, 36, 34},    {0, 0, 0},       {230, 230, 230}, {52, 52, 52},    {255, 255, 255},
    {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255},
};
inline constexpr int whiteColours[22][3] = {
    {222, 222, 220}, {40, 40, 40},    {96, 96, 96},    {236, 236, 236}, {250, 250, 250}, {240, 240, 238},
    {30, 30, 30},    {150, 150, 150}, {250, 250, 250}, {70, 70, 70},    {245, 245, 245}, {60, 60, 60},
    {30, 30, 30},    {245, 245, 245}, {0, 0, 0},       {60, 60, 60},    {200, 200, 200}, {246, 246, 246},
    {60, 60, 60},    {90, 90, 90},    {170, 170, 170}, {236, 236, 236},
};

// The file replaced in one step, its folder made first.
void writeFile(const QString& path, const QByteArray& bytes);
// The picture as a PNG, grey pictures as grey PNGs.
void writePicture(const QString& path, const QImage& image);
// "R,G,B 0-255" and one line per colour.
QByteArray colorsText(const int (&colours)[22][3]);
QByteArray emptyPlacements();

} // namespace skingen
