/*
 * Wraps a text into rows, renders them into one picture and shows a scrolled band of it. Text runs
 * CreateRows, which fills rows and rowb in step and ends in CreateThePicture; ScrollPosition then
 * limits the offset, informs the scroll bar and draws. DrawContent combines that picture with the
 * two background pictures from bd. inputorig keeps the source text, from which copying, appending
 * and wrapping at a new width all start.
 */
#include "ui/kit/dialogs/aboutviewer.h"

#include "platform/gui/clipboard.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/texthyc.h"
#include "ui/kit/scrollbars/fieldbesidebar.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"

#include <algorithm>
#include <deque>
#include <optional>

using platform::Ref;

namespace {

// Measuring and rendering both take the font name from here, so an empty name means the same font
// in both.
QString fontOf(const QString& name) { return name.isEmpty() ? QStringLiteral("System") : name; }

// A word, or a line break (none).
using wordItem = std::optional<QString>;

// The text cut into words at blanks, with line breaks as items of their
// own; the list starts with one empty word and each line break is followed
// by another.
std::deque<wordItem> wordsOf(const QString& text)
{
    // "a b", a line break and "c" give the items a, b, none, c. Two blanks in a row leave an empty
    // word between them, so joining the words again restores both blanks.
    std::deque<wordItem> words{QString()};
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            words.emplace_back(std::nullopt);
            words.emplace_back(QString());
        } else if (c == QLatin1Char(' ')) {
            words.emplace_back(QString());
        } else {
            if (!words.back())
                words.emplace_back(QString());
            words.back()->append(c);
        }
    }
    return words;
}

} // namespace

aboutviewer::aboutviewer() { AccepMouseWheel = true; }

void aboutviewer::CreateRows(const QString& text)
{
    rows.clear();
    rowb.clear();
    // This picture is only a surface to measure text on; its size has no bearing on the rows.
    const Ref<Pocture> scratch = Globals::DNewPocture(50, 50);
    const Ref<Grophics>& g = scratch->Grophics();
    g->TextSize(tsize);
    g->TextFont(fontOf(tfont));
    g->Bold(bold);
    // Remembered so that DrawContent can tell when the rows no longer match the view's width.
    createrows_wid = wid;
    inputorig = text;
    trowheight = g->TextHeight();

    std::deque<wordItem> words = wordsOf(text);
    // Rows are drawn 4 pixels from the left, and this leaves the same margin on the right: a width
    // of 472 allows rows of 464.
    const double M = double(wid - 8);
    const auto width = [&g](const QString& s) { return Globals::strWid(g, s, 0); };
    QString rest;
    for (;;) {
        // A single empty word at the end counts as nothing left, so a text that ends in one line
        // break gets no extra empty row.
        if (rest.isEmpty() && (words.empty() || (words.size() == 1 && words.front() && words.front()->isEmpty())))
            break;
        QString row = rest;
        // True once the row holds a word, even an empty one. A row that begins with a cut-off
        // remainder starts as joined, so its next word follows after a blank and no marker is
        // looked for.
        bool joined = !rest.isEmpty();
        QString accepted = row;
        bool mark = false;
        rest.clear();
        if (width(row) < M && !words.empty()) {
            for (;;) {
                const wordItem item = words.front();
                if (!item) {
                    // If the row is too wide and about to be cut, the break stays in the list. It
                    // then ends the row with the remainder; taken now, it would let the following
                    // words join that remainder.
                    if (width(row) <= M)
                        words.pop_front();
                    break;
                }
                QString candidate;
                if (joined) {
                    candidate = accepted + QLatin1Char(' ') + *item;
                } else {
                    candidate = *item;
                    if (candidate.startsWith(QStringLiteral("(B)"), Qt::CaseInsensitive)) {
                        candidate = candidate.mid(3);
                        mark = true;
                    }
                }
                joined = true;
                // A word that doesn't fit stays in the list for the next row. When nothing has
                // been accepted yet it is taken however wide it is, so the loop always moves
                // forward.
                if (width(candidate) > M && !accepted.isEmpty()) {
                    row = accepted;
                    break;
                }
                words.pop_front();
                row = candidate;
                accepted = candidate;
                if (words.empty())
                    break;
            }
        }
        // A row still too wide is cut at its longest prefix that fits; the
        // rest begins the next row. A row of which not even one character
        // fits stays whole.
        if (width(row) > M) {
            // With characters 8 wide and a limit of 50, a row of 10 is cut after 6, at width 48,
            // and 4 characters go on to the next row.
            for (qsizetype n = row.size() - 1; n >= 1; --n) {
                if (width(row.left(n)) <= M) {
                    rest = row.mid(n);
                    row = row.left(n);
                    break;
                }
            }
        }
        rows.append(row);
        rowb.append(mark);
    }
    CreateThePicture();
}

void aboutviewer::CreateThePicture()
{
    const Ref<Pocture> picture = Globals::DNewPocture(wid, RowCount() * trowheight + 60);
    const Ref<Grophics>& g = picture->Grophics();
    g->TextFont(fontOf(tfont));
    g->TextSize(tsize);
    g->ForeColor(platform::Color{255, 255, 255});
    Globals::FillEntire(g);
    g->ForeColor(platform::Color{0, 0, 0});
    const std::int64_t baseline = textHYCmodule::TextHYC(g, trowheight);
    for (qsizetype i = 0; i < rows.size(); ++i)
        Globals::DrawStrTC(g, rows[i], 0, 4, i * trowheight + baseline);
    mainp = picture;
}

std::int64_t aboutviewer::Countheight() const { return mainp ? mainp->height() : 0; }

void aboutviewer::ScrollPosition(std::int64_t offset)
{
    if (LockScrollPosition)
        return;
    // The lower end is limited first and zero applied last, so a text shorter than the view stays
    // at 0: a height of 200 in a view of 610 gives -410, then 0.
    if (offset + MaxVisible() > Countheight())
        offset = Countheight() - MaxVisible();
    ScrollPositionv = std::max<std::int64_t>(0, offset);
    updatescrollbarm(MaxVisible(), Countheight(), ScrollPositionv);
    DrawM();
}

void aboutviewer::SetRows(const QStringList& given)
{
    rows.clear();
    rowb.clear();
    if (given.isEmpty())
        return;
    // Recording the width keeps the next draw from wrapping inputorig again over the rows given
    // here.
    createrows_wid = wid;
    for (const QString& row : given) {
        rows.append(row);
        rowb.append(false);
    }
}

void aboutviewer::Text(bool noRedraw, const QString& text)
{
    CreateRows(text);
    ScrollPosition(0);
    if (!noRedraw)
        DrawM();
}

void aboutviewer::Copy() { platform::clipboard::SetText(inputorig); }

void aboutviewer::paste()
{
    inputorig = inputorig + QLatin1Char('\n') + platform::clipboard::Text();
    Text(false, inputorig);
    // An offset past the end is cut back by ScrollPosition: with a picture 1000 high and a view of
    // 610 it becomes 390.
    ScrollPosition(100000);
}

void aboutviewer::updatescrollbarm(std::int64_t visible, std::int64_t total, std::int64_t position)
{
    if (!fieldscrollbar) {
        if (UpdateScrollbar)
            UpdateScrollbar(visible, total, position);
        return;
    }
    // Setting the range can make a bar report its position back; the lock turns such a call to
    // ScrollPosition away before it starts another round.
    LockScrollPosition = true;
    fieldbesidebar::setRange(*fieldscrollbar, visible, total, position);
    LockScrollPosition = false;
}

void aboutviewer::updatescrollbarpositionxywh()
{
    if (!fieldscrollbar)
        return;
    fieldbesidebar::placeBeside(*fieldscrollbar, lef, topp, wid, hei);
}

void aboutviewer::bd(const Ref<Pocture>& picture)
{
    bdv = picture;
    // Without a picture bdv is now null, and that alone makes DrawContent fall back to the plain
    // dark fill.
    if (!picture)
        return;
    const std::int64_t w = picture->width();
    const std::int64_t h = picture->height();
    const Ref<Pocture> inverse = Globals::DNewPocture(w, h);
    const Ref<platform::RGBSurface> from = picture->RGBSurface();
    const Ref<platform::RGBSurface> to = inverse->RGBSurface();
    for (std::int64_t x = 0; x < w; ++x) {
        for (std::int64_t y = 0; y < h; ++y) {
            const platform::Color c = from->Pixel(x, y);
            // Blue and green change places as they are inverted: red 10, green 20, blue 30 becomes
            // red 245, green 225, blue 235.
            to->Pixel(x, y, platform::Color{std::uint8_t(255 - c.red), std::uint8_t(255 - c.blue),
                                            std::uint8_t(255 - c.green)});
        }
    }
    bdinv = inverse;
}

bool aboutviewer::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    ScrollPosition(ScrollPositionv + deltaY * 10);
    return false;
}

void aboutviewer::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // CreateRows stores the new width, so a draw set off from within Text doesn't wrap the text a
    // second time.
    if (createrows_wid != wid)
        Text(false, inputorig);
    if (!bdv || !bdinv) {
        g->ForeColor({0x18, 0x18, 0x18});
        g->FillRect(0, 0, wid, hei);
        return;
    }
    g->DrawPicture(bdv, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
    // Where the band reaches past the text picture the mask stays white:
    // nothing of the inverse shows there.
    const Ref<Grophics>& mask = bdinv->mask()->Grophics();
    // The mask still holds the band of the previous draw, so it is wiped before the new one is
    // copied in.
    mask->ForeColor(platform::Color{255, 255, 255});
    Globals::FillEntire(mask);
    if (mainp)
        mask->DrawPicture(mainp, 0, 0, wid, hei, 0, ScrollPositionv, wid, hei, 1.0, false, true);
    g->DrawPicture(bdinv, 0, 0, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
}
