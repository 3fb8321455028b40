// The loop panel's numbers: loop lengths of the note-value items (a beat
// is 60 / BPM seconds, an item a factor of it), the factors of the
// composition part items, and the texts of loop times and the crossfade,
// all written with the program's one number formatter.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The note-value items of the part-length menu, longest first.
const QStringList& noteValueItems();
// The composition part items ("Part Len Half", "Part Len", "Part Len 2X").
const QStringList& partLengthItems();

// The loop length of a menu item at bpm: the item's factor of a beat, one
// beat for a text that is no note value. Nothing at a BPM of 0 or below or
// one that is not finite: without a tempo there is no beat to count.
std::optional<double> noteLength(const QString& item, double bpm);
// The factor of the current part's length for a part item; nothing for any
// other text.
std::optional<double> partLengthFactor(const QString& item);

// A loop time in seconds as the displays show it ("#.##"): empty where the
// time writes as "0".
QString loopSecondsText(double seconds);
// The crossfade knob's 0 to 1 as 0 % to 50 % ("#.#" and "%").
QString loopCrossfadeText(double value);
