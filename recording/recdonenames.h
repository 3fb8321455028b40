// The texts of the recording review window's saving: the rows of its format
// and bit-rate pop-ups, the extension of a format, the name of a saved
// result and the fade-in label.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace recdonenames {

// The format rows; the row index is the format code a recording carries.
enum Format : std::int64_t { AAC = 0, AACAndAIFF = 1, AIFF = 2, WAVE = 3, WAVEFloat = 4 };
QStringList FormatRows();
QStringList BitRateRows();

// The format's extension; "AAC & AIFF" gives ".m4a" in pass 0 and ".aif"
// in the second pass.
QString Extension(std::int64_t formatRow, std::int64_t pass);

// The name of a save: with several tracks the album (the folder of the
// tracks, no extension), with one the title, else the album, each else
// "Untitled Mix", then the extension.
QString ResultName(std::int64_t tracks, const QString& title, const QString& album, const QString& extension);

// The fade length of a knob value (0 to 1) in seconds, in tenths, truncated.
double FadeSeconds(double knobValue);
// Its label: "3 s", "2.5 s".
QString FadeLabel(double knobValue);

} // namespace recdonenames
