// The picture at display size: th, its blurred form thmb, curScale and the
// size of the displayed thumbnail, in list mode from the pane's list scale
// and width, in single-picture mode from the entry's zoom values; then the
// composition (mThumbMask).
#include "ui/pictures/wapic.h"

#include "base/dialogs/messageboxes.h"
#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/pictures/availablememory.h"
#include "ui/pictures/blurimage.h"
#include "ui/pictures/picaltsc.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t enlargementAskPixels = 6000;
constexpr std::int64_t enlargementQuietTicks = 3600;
constexpr std::int64_t lowMemoryMiB = 100;
constexpr std::int64_t lowMemoryPixels = 2000;

// Gives the radius for one of the entry's blur levels, larger in print: level 2 is 7.1 on screen
// and 18 in print. A level outside 1 to 4 gets radius 0, which mThumb still passes on to the blur.
double blurRadius(std::int64_t level, bool print)
{
    switch (level) {
    case 1:
        return print ? 15 : 5.4;
    case 2:
        return print ? 18 : 7.1;
    case 3:
        return print ? 23 : 9.3;
    case 4:
        return print ? 28 : 11.4;
    default:
        return 0;
    }
}

// th as a copy of the source at its own size, reused when it fits.
void naturalSizeCopy(Ref<Pocture>& th, const Ref<Pocture>& source)
{
    // A th that already has the source's size is drawn over in place; a missing or differently
    // sized one is replaced first, so the copy below fits exactly.
    if (!th || th->width() != source->width() || th->height() != source->height())
        th = imageModul::dnewPocture32(source->width(), source->height());
    th->Grophics()->DrawPicture(source, 0, 0, -10000, -10000, 0, 0, -10000, -10000, 1.0);
}

// Reaches the recorded picture values through the pane's current entry and its song. mThumb uses
// picinfo[0] as the recorded width and picinfo[1] as the recorded height, which can be larger than
// p when the pane works from a thumbnail source.
const SongRareValues& entryPictureInfo(const Ref<picaltsc>& pane)
{
    const Ref<::plit> entry = pane->pl();
    return platform::need(platform::need(entry, "the pane's entry").oso, "the entry's song").rare();
}

} // namespace

// Picks a target size by mode, makes th at that size, applies contrast and blur, fits the
// displayed buffer to it and composes last. Without a source picture it returns and leaves the
// earlier results standing.
void wapic::mThumb(const Ref<picaltsc>& browser)
{
    // The second pass runs only after SwitchtoFUll. Everything is read again from p and the pane
    // then, and the switch is tested on the first pass only, so the second one runs to its end.
    for (int pass = 0; pass < 2; ++pass) {
        if (!p)
            return;
        const picaltsc& pane = platform::need(browser, "the picture pane");
        if (pane.thumbMode == 0 && printmode == 0)
            posltBounds(browser);
        const std::int64_t W = p->width(), H = p->height();
        std::int64_t d = 0;
        if (!pane.singlemode) {
            // The list width is the scaled width capped by the pane. With W 1000, H 600, scale 0.8
            // and a pane 500 wide, 800 is cut to 500 and the height becomes 300.
            std::int64_t w = std::int64_t(std::min(pane.Scalev() * double(W), double(pane.wid)));
            // A small picture ignores the list scale and keeps its own width unless the pane is
            // narrower: 200 by 100 stays 200 wide, or becomes 150 in a pane of 150.
            if (W < 300 && H < 180)
                w = std::min(W, pane.wid);
            // A list picture is not enlarged: a width at or above the source's takes a plain copy.
            if (w >= W) {
                naturalSizeCopy(th, p);
            } else {
                const std::int64_t h = std::int64_t(double(w) / double(W) * double(H));
                th = mbsrep::scalingMBSv(p, 3, w, h);
            }
            d = w;
        } else {
            imgData& data = needData();
            const double z = data.slide[0];
            double zp = z, c = 0;
            if (pane.thumbsourcemode == 1) {
                // With a thumbnail source the zoom refers to the recorded width, not to p.
                // Recorded 2000, W 500 and zoom 0.125 give 0.5, so 250 pixels, the same as 2000
                // times 0.125. The cap of 1 keeps this part from enlarging the thumbnail.
                zp = std::min(1.0, double(entryPictureInfo(browser).picinfo[0]) / double(W) * z);
                c = z;
            }
            // f scales p itself, g scales the recorded size and matters only for a thumbnail
            // source. The added zoom counts fourfold: zoom 0.5 with 0.25 added gives f 1.5.
            double f = zp + 4 * data.slide[1];
            double g = c + 4 * data.slide[1];
            if (printmode == 1)
                f = g = 1;
            if (pane.slideMode == 0 && pane.thumbMode == 0) {
                const std::int64_t m = std::int64_t(std::max(double(W) * f, double(H) * f));
                const std::int64_t now = platform::Ticks();
                // Only a real enlargement with a long side above the limit asks: 4000 by 3000 at f
                // 2 gives 8000 and does. A yes stores the tick and silences the question until
                // more than 3600 ticks have passed.
                if (f > 1 && m > enlargementAskPixels &&
                    (picmod::scaleConfirmticks == 0 || now - picmod::scaleConfirmticks > enlargementQuietTicks)) {
                    const QString question =
                        QStringLiteral("Scale to ") + QString::number(m) + QStringLiteral(" pixels w/h?");
                    // A no falls back to natural size for this call only. The entry's zoom values
                    // stay and no tick is stored, so the next call with the same zoom asks again.
                    if (Globals::messAsker(question, QString(), QString(), QString(), 0) == 0)
                        f = 1;
                    else
                        picmod::scaleConfirmticks = platform::Ticks();
                }
            }
            d = std::int64_t(double(W) * f);
            std::int64_t h = std::int64_t(double(H) * f);
            if (pass == 0 && pane.thumbsourcemode == 1) {
                const SongRareValues& info = entryPictureInfo(browser);
                // The source may fall up to a fifth short of the wanted size before the full
                // picture is fetched. Recorded 2000 by 1500 at g 0.25 wants 500 by 375, so a
                // source of 400 by 300 is kept and one 390 wide is exchanged.
                if (double(W) < double(info.picinfo[0]) * g * 0.8 || double(H) < double(info.picinfo[1]) * g * 0.8) {
                    browser->SwitchtoFUll();
                    continue;
                }
            }
            if (pane.thumbMode == 1 || pane.thumbsourcemode == 1) {
                // iv holds the pane size noted by the branch below. Until one is noted, d and h
                // stay as the zoom gave them.
                if (data.iv[0] != 0) {
                    const double sw = thumbScaleW(browser), sh = thumbScaleH(browser);
                    const SongRareValues& info = entryPictureInfo(browser);
                    double a = 1;
                    if (info.picinfo[0] > 0)
                        a = H > W ? double(info.picinfo[1]) / double(H) : double(info.picinfo[0]) / double(W);
                    d = std::int64_t(double(d) * sw * a);
                    h = std::int64_t(double(h) * sh * a);
                }
            } else {
                // An ordinary pane notes its size here, the reference that thumbScaleW and
                // thumbScaleH divide by later.
                data.iv[0] = pane.wid;
                data.iv[1] = pane.hei;
            }
            if (d == W && h == H) {
                naturalSizeCopy(th, p);
            } else {
                // The old th is let go before memory is measured, so that it need not be held
                // beside the new one.
                th = nullptr;
                const bool lowMemory = picturetools::AvailableMemory() / 1024 / 1024 < lowMemoryMiB;
                if (lowMemory && (d > lowMemoryPixels || h > lowMemoryPixels))
                    naturalSizeCopy(th, p);
                else
                    th = mbsrep::scalingMBSv(p, 3, d, h);
            }
        }
        // Source pixels per displayed pixel across the width: 2000 shown at 500 gives 4.
        curScale = double(W) / double(d);
        if (needData().slide[2] > 0)
            th = mbsrep::changecontrastmbsv(th, needData().slide[2] * 1.5);
        if (!th)
            return;
        const std::int64_t thumbBlur = Globals::Prefs->Int(QStringLiteral("web img thumb blur"), 0);
        // The preference wins over the entry's own blur in thumbnail mode. When neither applies,
        // thmb is left as it was.
        if (thumbBlur == 1 && pane.thumbMode == 1) {
            Globals::FillEntire(th->mask()->Grophics(), platform::Color{0, 0, 0});
            thmb = Module1::blurimage(th, 2.5, 0);
        } else if (blur > 0) {
            Globals::FillEntire(th->mask()->Grophics(), platform::Color{0, 0, 0});
            thmb = Module1::blurimage(th, blurRadius(blur, printmode == 1), 0);
        }
        if (th->width() > 0 && th->height() > 0) {
            const Ref<Pocture> shown = thm();
            // The displayed picture is a buffer apart from th, kept while the sizes agree and
            // replaced when they differ, before the composition runs.
            if (!shown || shown->width() != th->width() || shown->height() != th->height())
                thm(imageModul::dnewPocture32(th->width(), th->height()));
        }
        mThumbMask(browser);
        return;
    }
}
