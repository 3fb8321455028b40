// Single lines of interface text measured and drawn on a Grophics, with the
// user's interface word replacements (a set number; -1 uses the text as it
// is) and the interface zoom.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class Grophics;
class GrophicsCustom;

namespace Globals {

// The width of the (replaced) text in the current font.
double strWid(const platform::Ref<Grophics>& graphics, const QString& text, std::int64_t set);
std::int64_t strWidN(const platform::Ref<Grophics>& graphics, const QString& text, std::int64_t set);
// The baseline that centres a line of the context's font in a box of that
// height (-1: the context's height).
std::int64_t textHYC(const platform::Ref<GrophicsCustom>& context, std::int64_t boxHeight);
std::int64_t textHYCD(const platform::Ref<GrophicsCustom>& context, std::int64_t boxHeight);
// The (replaced) text cut from its end until it is no wider than the maximum
// width (measured with set 0), drawn without any mark of the cut.
void DrawStrLimitW(const platform::Ref<Grophics>& graphics, std::int64_t maximumWidth, const QString& text,
                   std::int64_t set, std::int64_t x, std::int64_t y);
// The (replaced) text with its baseline's left end at (x, y), unwrapped.
void DrawStrTC(const platform::Ref<Grophics>& graphics, const QString& text, std::int64_t set, std::int64_t x,
               std::int64_t y);
// DrawStrTC with the text size, x and y multiplied by ProGrophics::guizoom2;
// the text size is restored afterwards.
void DrawStrTC_GZ(const platform::Ref<Grophics>& graphics, const QString& text, std::int64_t set, std::int64_t x,
                  std::int64_t y);

} // namespace Globals
