// The one step every interface text passes before it is drawn, measured or
// shown in a menu: the user's phrase and word replacements are applied, and
// while an obtaining pass runs the texts are recorded for the word usage
// editor.
//
// Modes: 0 an interface text (recorded and replaced), 1 a text that belongs
// to the user (returned as it is, never recorded); the drawing routines skip
// the step for -1. Purpose 125 marks a width measurement, never recorded.
//
// replace() is on every repaint's path: with no replacement in force and no
// pass running it returns at once, and everything it looks up is built by
// initB() once per change of the table, never per call.
#pragma once

#include "platform/ref.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

namespace platform {
class Dictionary;
}

namespace wordUsageMod {
// 1 while an obtaining pass runs (wordusagemod.h).
extern std::int64_t obtaining;
}

namespace textReplace {

// The purpose passed by width measurements.
inline constexpr std::int64_t measuring = 125;

// The phrase table: case-folded whole text to its replacement.
extern QHash<QString, QString> repdict;
// The word pairs in the order they apply: search forms and their
// replacements, index for index, as UTF-8.
extern QList<QByteArray> lister;
extern QList<QByteArray> listerB;
// The index of the last word pair; -1 when none is in force.
extern std::int64_t cc;
// Whether any phrase or word pair is in force.
extern bool norep1;
// The interface texts met while obtaining, letter case ignored, each in the
// case it was met first (values true). None until the first text is
// recorded; kept for the rest of the run.
extern platform::Ref<platform::Dictionary> tempdict;

// The full step, past the cheap exits.
QString replaceSlow(const QString& text, std::int64_t mode, std::int64_t purpose);

// The text as the interface shows it.
inline QString replace(const QString& text, std::int64_t mode, std::int64_t purpose)
{
    if (wordUsageMod::obtaining != 1 && (mode == 1 || !norep1))
        return text;
    return replaceSlow(text, mode, purpose);
}

// The word pairs applied to the text, one replace-all pass per pair, letter
// case exact, matches anywhere (inside words too).
QString replaceB(const QString& text);
// Rebuilds the phrase table, the word pairs, cc and norep1 from the current
// table (wordUsageMod::WordReplacementsp) and the settings "word usage words
// cases" and "replacehiddentexts_int"; nothing is kept from before. Without a
// current table nothing is in force.
void initB();
// Whether pairs with an empty replacement are put in force.
bool replacehiddentexts();
// The text without leading and trailing spaces (U+0020 only).
QString nosp(const QString& text);
// The text without any space (U+0020).
QString nospaces(const QString& text);

} // namespace textReplace
