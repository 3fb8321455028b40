// The text height cache. Controls centre their text in a box by the ink of
// the glyphs, not by the font's metrics: a sample string is drawn into a
// scratch picture, the first and last rows holding ink are found, and from
// them the baseline that centres the ink band in a box of a given height.
// Each result is kept by font, scaled size, scaled box height and sample.
#pragma once

#include "platform/ref.h"

#include <QHash>
#include <QString>

#include <cstdint>

class Grophics;
class Pocture;

namespace textHYCmodule {

// One cached measurement.
struct TextHYCitem {
    QString font;
    std::int64_t size = 0;   // text size after scaling
    std::int64_t height = 0; // box height after scaling
    bool digits = false;     // measured with the digit sample

    friend bool operator==(const TextHYCitem&, const TextHYCitem&) = default;
};

inline size_t qHash(const TextHYCitem& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.size, key.height, key.digits);
}

// The cached offsets by key. On a miss with more than 10,000 entries the
// cache is emptied before the new entry goes in.
extern QHash<TextHYCitem, std::int64_t> items;
// Scratch pictures: 200 x 100 for the digit sample, 400 x 100 for the full one.
extern platform::Ref<Pocture> temp1;
extern platform::Ref<Pocture> temp2;

// The distance from a box's top to the baseline that centres a line of the
// font in the box; size and box height are multiplied by scale first. The
// digit sample "0123456789:." serves digit displays, the full sample
// (digits and capitals) everything else.
std::int64_t TextHYC(const QString& font, std::int64_t size, std::int64_t boxHeight, bool digits, double scale);
// The same for the graphics' current font and size, full sample, scale 1; a
// box height of -1 is the graphics' height.
std::int64_t TextHYC(const platform::Ref<Grophics>& graphics, std::int64_t boxHeight);
// One measurement, uncached.
std::int64_t texthycinternal(const QString& font, std::int64_t size, std::int64_t boxHeight, bool digits);

} // namespace textHYCmodule
