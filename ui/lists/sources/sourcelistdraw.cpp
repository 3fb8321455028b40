// The source list's painting: each cell's background (the rows the song
// lists show, the selected folder's contents, stripes), the row's disclosure
// triangle, icon and name, the album artwork over the list's bottom with its
// fade, and the small drawing services the loading uses (row geometry, icon
// tint, picture records, blinking).
#include "ui/lists/sourcelistbox.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/lists/plitli.h"
#include "platform/clock.h"
#include "platform/gui/colorhsv.h"
#include "platform/numbers.h"
#include "platform/thread.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skin/colorize.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturemasks.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "model/lists/filebrowserplitli.h"
#include "base/values/tabclass.h"
#include "model/lists/plitlivie.h"

#include <algorithm>
#include <vector>

using platform::Color;
using platform::Ref;

namespace {

// Steps and timing of the artwork's fade.
constexpr double fadeStep = 0.15;
// In microseconds, so each fade step lasts about 20 ms. With steps of 0.15 a whole fade takes
// seven of them, roughly 140 ms.
constexpr double fadeStepMicroseconds = 20000;

bool drawerShown()
{
    return Globals::ctab && Globals::ctab->ShowDrawerList();
}

} // namespace

// Drawing sizes are laid out for a row height of 18, which gives scale 1; a row height of 27 gives
// 1.5.
double SourceListbox::Iconscaling() const { return double(Globals::SourceRowHeight) / 18.0; }

// The row's view, none past the views.
static Ref<plitlivie> viewOf(const QList<Ref<plitlivie>>& tags, std::int64_t row)
{
    return row >= 0 && row < tags.size() ? tags[row] : nullptr;
}

// The first matching state decides the look, so the order of the tests matters: a blinking row or
// one the song list shows gets the bevelled selection fill, then come the drawer's row, the
// contents of the selected folder, and last the stripes by even and odd row. CellTextPaint picks
// its text colour by the same first tests, so a change to them belongs in both methods.
bool SourceListbox::CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                        std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h)
{
    const Ref<plitlivie> view = viewOf(CellTag, row);
    const bool blinking = BlinkInProgress && row == BlinkRowValue;
    if (blinking || (view && OpenIntlist(view))) {
        g->ForeColor(imageModul::ListColor_BackSel());
        Globals::BevelFillRect(g, x, y, w, h, true, false, false);
        return true;
    }
    // The drawer's row counts only while the drawer list is shown. Its colour is mixed from the
    // selection and background colours, which sets it apart from the row open in the song list.
    if (view && drawerShown() && OpenInDrawer(view))
        g->ForeColor(Colormods::JoinColors(imageModul::ListColor_BackSel(), imageModul::ListColor_Back()));
    else if (OpenFolderRow(row))
        g->ForeColor(imageModul::ListColor_Misc());
    else
        g->ForeColor(row % 2 == 0 ? imageModul::ListColor_Mod() : imageModul::ListColor_Back());
    g->FillRect(x, y, w, h);
    return true;
}

// Column 0 of a row with a record and a playlist gets triangle, icon and indented name; any other
// cell is plain text. textX and textY are offsets inside the cell, added to its corner x, y.
bool SourceListbox::CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                  std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y,
                                  std::int64_t, std::int64_t, std::int64_t)
{
    g->TextFont(DefaultFont);
    g->TextSize(DefaultTextSize);
    const Ref<plitlivie> view = viewOf(CellTag, row);
    const bool selected = (BlinkInProgress && row == BlinkRowValue) || (view && OpenIntlist(view))
                          || (view && OpenInDrawer(view) && drawerShown());
    const Color text = selected ? imageModul::Listcolor_textSelected() : imageModul::ListColor_Text();
    g->ForeColor(text);
    const QString name = row >= 0 && row < Cell.size() ? Cell[row] : QString();
    const Ref<PaddedPocture> record = column == 0 && row >= 0 && row < MyRowPocture.size() ? MyRowPocture[row]
                                                                                             : nullptr;
    // SpecialRowPocture pads its list with null records, so a row inside the list may still lack
    // one; such a row falls back to its bare name.
    if (!record || !view || !view->playlist) {
        g->DrawStrTC(name, -1, x + textX, y + textY);
        return true;
    }
    const double s = Iconscaling();
    const std::int64_t gap = platform::Trunc(10 * s);
    const std::int64_t advance = platform::Trunc(16 * s);
    const Ref<plitli>& playlist = view->playlist;
    // Each depth level indents by 16 units after a left margin of 2. Depth 1 gives 18, which at
    // scale 1.5 becomes 27 pixels.
    const std::int64_t base = record->Depth * 16 + 2;
    const std::int64_t indent = platform::Trunc(double(base) * s);
    // At depth 0 and scale 1 an open folder's points are (2,3), (10,3), (6,9), a triangle pointing
    // down; a closed one's are (2,3), (8,7), (2,11), pointing right. CellClick tests clicks
    // against disclosureLimit, which assumes this geometry, so both must change together.
    if (playlist->IsFolder || playlist->KeepContentFolder) {
        // Index 0 is unused: the points run x, y from index 1.
        std::vector<std::int64_t> points = playlist->IsOpen
                                               ? std::vector<std::int64_t>{0, base, 3, base + 8, 3, base + 4, 9}
                                               : std::vector<std::int64_t>{0, base, 3, base + 6, 7, base, 11};
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Scaling comes before the cell's origin is added, because x and y are already in
            // pixels and must not be scaled again.
            if (s != 1.0)
                points[i] = platform::Trunc(double(points[i]) * s);
            points[i] += i % 2 == 1 ? x : y;
        }
        g->FillPolTC(points);
    }
    if (record->Pic) {
        // The icon starts 10 units right of the indent and the name 16 units after that. At depth
        // 0 and scale 1 the icon sits at x + 12, just where the clickable disclosure area ends.
        const std::int64_t pw = record->Pic->width(), ph = record->Pic->height();
        g->DrawPicture(record->Pic, x + indent + gap, y, platform::Trunc(double(pw) * s),
                       platform::Trunc(double(ph) * s), 1.0, 0, 0, pw, ph, false, false);
    }
    // The file browser's row shows a fixed label whatever text its cell holds.
    const bool fileBrowser = dynamic_cast<filebrowserplitli*>(playlist.get()) != nullptr;
    g->ForeColor(text);
    g->DrawStrTC(fileBrowser ? QStringLiteral("File Browser") : name, -1, x + indent + gap + advance, y + textY);
    return true;
}

// The artwork is fitted into a square as wide as the list, its longer side filling the width or
// the height, and placed at the bottom left. In a list 200 wide, a 400 by 300 picture is drawn 200
// by 150, and a 300 by 400 one 150 by 200.
void SourceListbox::DrawOver(const Ref<GrophicsCustom>& g)
{
    if (!Globals::ShowLibraryAlbumart() || !ArtworkValue)
        return;
    const std::int64_t W = Width(), H = Height();
    const double w = double(ArtworkValue->width()), h = double(ArtworkValue->height());
    if (w <= 0 || h <= 0)
        return;
    std::int64_t drawnW = W, drawnH = W;
    if (w < h)
        drawnW = platform::Trunc(w / h * double(W));
    else
        drawnH = platform::Trunc(h / w * double(W));
    // The mask is refilled only when the fade value has changed since the last paint, so ordinary
    // repaints skip that work. Artwork sets the remembered value to -1 to force a refill for a new
    // picture.
    if (ArtworkHiddenValue != lasthiddenvalue) {
        lasthiddenvalue = ArtworkHiddenValue;
        // A black mask shows the picture opaque, a white one hides it.
        const Ref<Pocture> mask = ArtworkValue->mask();
        const Ref<Grophics>& m = mask->Grophics();
        // Despite its name, ArtworkHiddenValue is 1 when the picture is fully shown and 0 when it
        // is gone: 1 gives a black mask, 0 a white one.
        m->ForeColor(platform::HSV(0, 0, 1.0 - ArtworkHiddenValue));
        m->FillRect(0, 0, mask->width(), mask->height());
    }
    g->DrawPicture(ArtworkValue, 0, H - drawnH, drawnW, drawnH, 1.0, 0, 0, platform::Trunc(w), platform::Trunc(h),
                   false, false);
}

// A default height of -1 means that none is set; the height is then measured from the list's font
// and size on a throwaway 1 by 1 picture.
std::int64_t SourceListbox::GetRowHeight() const
{
    if (DefaultRowHeight() != -1)
        return DefaultRowHeight();
    const Ref<Pocture> scratch = Globals::DNewPocture(1, 1);
    const Ref<Grophics>& graphics = scratch->Grophics();
    graphics->TextSize(TextSize);
    graphics->TextFont(TextFont);
    return graphics->TextHeight();
}

Ref<Pocture> SourceListbox::CreateIcon(const Ref<Pocture>& picture)
{
    const Color c = imageModul::ListColor_Text();
    // A nearly black colour can still report full saturation: red 10 with no green or blue has
    // value 0.04 but saturation 1. Below 0.05 the tint is therefore made grey.
    const double saturation = platform::Value(c) < 0.05 ? 0.0 : platform::Saturation(c);
    return Globals::Maskpic2(Globals::Colorize(picture, platform::Hue(c), saturation), picture);
}

void SourceListbox::SpecialRowPocture(std::int64_t row, std::int64_t depth, bool folder, const Ref<Pocture>& picture)
{
    if (row < 0)
        return;
    // Padding with nulls keeps the index equal to the row number. Writing row 5 into a list of two
    // records first appends entries 2 to 5, and then fills only 5.
    while (MyRowPocture.size() <= row)
        MyRowPocture.append(nullptr);
    auto record = platform::New<PaddedPocture>();
    record->Depth = depth;
    record->Folder = folder;
    record->Pic = picture;
    MyRowPocture[row] = record;
}

// Only sets the state: while BlinkInProgress holds, the paint methods give this row the selected
// look. No draw is requested here.
void SourceListbox::BlinkRow(std::int64_t row)
{
    BlinkRowValue = row;
    BlinkInProgress = true;
    BlinkCount = 4;
}

void SourceListbox::Artwork(const Ref<Pocture>& picture)
{
    ArtworkValue = picture;
    // A new picture starts fully shown, and -1 lies outside the fade's range of 0 to 1, so the
    // next DrawOver is sure to write its mask.
    ArtworkHiddenValue = 1.0;
    lasthiddenvalue = -1;
}

bool SourceListbox::ArtworkHidden() const { return ArtworkHiddenValue <= 0; }

// The fade runs inside this call, which returns only when the end value is reached; if it is
// already there, nothing is drawn.
void SourceListbox::ArtworkHidden(bool hide)
{
    const auto stepDone = [this] {
        Draw(-1);
        // The deadline is set before Refresh, so the time spent refreshing counts towards the
        // step's 20 ms.
        const double until = platform::Microseconds() + fadeStepMicroseconds;
        Refresh(false);
        // Bounded so that a clock that stands still (a test's) cannot hold
        // the interface here.
        for (int turn = 0; turn < 40 && platform::Microseconds() < until; ++turn)
            platform::SleepYielding(1);
    };
    if (hide) {
        while (ArtworkHiddenValue > 0) {
            // The clamp makes the fade end at exactly 0, since 0.15 does not divide 1 evenly: the
            // sixth step leaves about 0.1 and the seventh would go below zero.
            ArtworkHiddenValue = std::max(0.0, ArtworkHiddenValue - fadeStep);
            stepDone();
        }
    } else {
        while (ArtworkHiddenValue < 1) {
            ArtworkHiddenValue = std::min(1.0, ArtworkHiddenValue + fadeStep);
            stepDone();
        }
    }
}
