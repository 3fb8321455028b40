// The song list's cells: before each paint pass the list reloads a playlist
// whose length changed elsewhere and forgets what the last pass measured;
// each cell gets its background from the row's selection, parity and colour
// code, and its stacked lines of text, right-aligned numbers, rating stars,
// the main playlist's current-track mark and the icons behind a title.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/bridge/audiomodule.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/date.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/bevelfill.h"
#include "ui/kit/skin/displays.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "model/library/logmodule.h"
#include "base/values/columnstore.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/tlisttimeadd.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using platform::Color;
using platform::Ref;

namespace {

// Column ids the painter treats apart.
enum : std::int64_t {
    idTime = 1,
    idBitRate = 6,
    idRating = 8,
    idLastPlay = 12,
    idClock = 15,
    idTitle = 18,
    idIndex = 20,
    idCounter = 21,
    idFileSize = 39,
};

// Right-aligned texts end this far left of the column's right edge (less
// the inset).
constexpr std::int64_t rightMargin = 9;
// The tracked width of a rating cell, whatever its stars.
constexpr std::int64_t ratingWidth = 50;

// The mark style of a line through the middle of the text.
constexpr std::int64_t kFailedFileStyle = 2;

// The colour-code column of an entry's code (1 and above), limited to 0..9.
std::size_t codeColumn(std::int64_t code) { return std::size_t(std::clamp<std::int64_t>(code - 1, 0, 9)); }

std::int64_t colourCodeOf(const Ref<plit>& entry) { return entry ? entry->ColorIndex : 0; }

Color textColour(bool selected, std::int64_t code)
{
    if (code >= 1)
        return ColorCodeModule::ColorCodes[selected ? 3 : 1][codeColumn(code)];
    return selected ? imageModul::Listcolor_textSelected() : imageModul::ListColor_Text();
}

// Whether an entry last played then counts as recently played in that mode.
bool recentlyPlayed(std::int64_t mode, const platform::Date& played)
{
    if (mode == 1) {
        if (LogModule::SessionDates.isEmpty())
            return false;
        return LogModule::SessionDates.last()->StartDate.TotalSeconds() <= played.TotalSeconds();
    }
    static constexpr std::int64_t hoursOfMode[] = {0, 0, 1, 2, 6, 12, 24, 48};
    if (mode < 2 || mode > 7)
        return false;
    const double seconds = platform::Date::Now().TotalSeconds() - played.TotalSeconds();
    return std::int64_t(std::trunc(seconds / 3600)) <= hoursOfMode[mode];
}

// The played seconds of the deck that plays now, for the running-time
// columns, when the setting asks for it; else 0.
double playedPosition()
{
    if (prefmo::playlistcounterpositionupdate != 1)
        return 0;
    const Ref<ppla> deck = AudioModule::nowp();
    return deck ? deck->playedPercSec(0, 0) : 0;
}

// Raises the widest text drawn in the column; a column past the slots the
// pass started with gets one, so that no column goes unmeasured.
std::int64_t& widthSlot(std::vector<std::int64_t>& widths, std::int64_t column)
{
    if (std::size_t(column) >= widths.size())
        widths.resize(std::size_t(column) + 1, 0);
    return widths[std::size_t(column)];
}

bool markedRecentlyPlayed(const songListsc& list, const Ref<plit>& entry, std::int64_t row)
{
    if (Globals::MarkSongs == 0)
        return false;
    if (list.Current && list.Current->playlist && list.Current->playlist == Globals::RecentlyPlayed)
        return false;
    if (list.NoTopSongAlert && row <= 0)
        return false;
    const std::optional<platform::Date> played = entry->lastpla();
    return played && recentlyPlayed(Globals::MarkSongs, *played);
}

// The preview, movie and recently played icons after a title, from x on,
// each in its own size, centred in the line and 2 pixels apart.
void drawTitleIcons(songListsc& list, const Ref<GrophicsCustom>& g, const Ref<plit>& entry, std::int64_t row,
                    std::int64_t x, std::int64_t lineTop)
{
    const Color fore = g->ForeColor();
    auto icon = [&](const Ref<Pocture>& picture) {
        if (!picture)
            return;
        const std::int64_t y = lineTop + 1 + (Globals::ListRowHeight - picture->height()) / 2;
        g->DrawPicture(picture, x, y, picture->width(), picture->height(), 1.0, 0, 0, picture->width(),
                       picture->height(), false, false);
        x += picture->width() + 2;
    };
    if (list.PreviewItem(entry) && Globals::PreviewActive)
        icon(ColorCodeModule::Colorize(fore, Globals::PreviewActive));
    if (entry->oso->rare().picinfo[2] == 1)
        icon(imageModul::giffAsIcon(QStringLiteral("movmask"), fore));
    if (markedRecentlyPlayed(list, entry, row) && Globals::AlertActive)
        icon(ColorCodeModule::Colorize(fore, Globals::AlertActive));
}

} // namespace

void songListsc::Event_paint_begin()
{
    if (event_paint_begin_in)
        return;
    event_paint_begin_in = true;
    if (!Current || !Current->playlist) {
        VisibleItem.clear();
        event_paint_begin_in = false;
        return;
    }
    if (Current->playlist->Ubound() + 1 != prev_numitems)
        Load(-1);
    event_paint_begin_in = false;
}

void songListsc::Event_BeforeDraw()
{
    StarRatingLeft = -1;
    StarRatingTop = -1;
    // One width per shown column, never fewer than the 21 the sizing code
    // expects, so that a list of many columns measures every one of them.
    drawnmaxStrWid.assign(std::size_t(std::max<std::int64_t>(21, ColumnCountStore)), 0);
}

bool songListsc::Event_CellBackgroundPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t, bool,
                                           std::int64_t left, std::int64_t top, std::int64_t width,
                                           std::int64_t height)
{
    const bool selected = Selected(row);
    const std::int64_t code = colourCodeOf(plit(row));
    Color back;
    if (code >= 1)
        back = ColorCodeModule::ColorCodes[selected ? 2 : 0][codeColumn(code)];
    else if (selected)
        back = imageModul::ListColor_BackSel();
    else
        back = row % 2 != 0 ? imageModul::ListColor_Back() : imageModul::ListColor_Mod();
    g->ForeColor(back);
    if (selected) {
        Globals::BevelFillRect(g, left, top, width, height, true, true, false);
        return true;
    }
    g->FillRect(left, top, width, height);
    g->ForeColor(imageModul::ListColor_Misc());
    g->DrawLine(left + width - 1, top, left + width - 1, top + height);
    return true;
}

bool songListsc::Event_CellTextPaint(const Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                                     std::int64_t inset, std::int64_t baseline, std::int64_t left,
                                     std::int64_t top, std::int64_t, std::int64_t height, std::int64_t columnWidth)
{
    if (row < 0)
        return false;
    const bool selected = Selected(row);
    const Ref<::plit> entry = plit(row);
    if (!entry || !entry->oso || column < 0 || column >= ColumnNameStore.size())
        return true;
    const Ref<Song> song = entry->oso;
    const std::int64_t code = colourCodeOf(entry);
    const Color fore = textColour(selected, code);

    // The current entry and the one the transition navigator shows carry a
    // mark in the main playlist's first column while the program mixes.
    if (column == 0 && ThisIsSublist && Globals::MixMode() != 0) {
        std::int64_t mark = 0;
        if (row == AUdioItemRo(rTopRow))
            mark = 1;
        else if (row == AUdioItemRo(rTopRow + audioNavi))
            mark = 2;
        if (mark != 0) {
            if (!currentp || currentp->width() != height || currentp->height() != height)
                currentp = Globals::DNewPocture(height, height);
            Globals::FillEntire(currentp->Grophics(), fore);
            // "currenticon" with the mark's number appended.
            const Ref<Pocture> shape = mark == 1 ? imageModul::giff(QStringLiteral("currenticon1"))
                                                 : imageModul::giff(QStringLiteral("currenticon2"));
            if (shape)
                currentp->mask()->Grophics()->DrawPicture(shape, 0, 0, height, height, 0, 0, shape->width(),
                                                         shape->height());
            g->DrawPicture(currentp, left + inset, top, currentp->width(), currentp->height(), 1.0, 0, 0,
                           currentp->width(), currentp->height(), false, false);
            left += height;
        }
    }

    const Ref<ColumnStoreItem> item = ColumnNameStore[column];
    // An entry whose file failed to open, unchanged since, is struck through
    // as unavailable, unless its song carries a mark style of its own; the
    // look goes once the file changes.
    const std::int64_t style = song->markedas != 0 ? song->markedas
                               : filemod::failedUnchanged(entry) ? kFailedFileStyle
                                                                 : 0;
    std::int64_t lineTop = top;
    for (std::int64_t i = 1; i <= NumColumnRowsStore; ++i) {
        g->Bold(NumColumnRowsStore > 1 && i == 1);
        g->markedas = style;
        const std::int64_t id = item && i - 1 < item->names.size() ? item->names[i - 1] : -1;
        g->ForeColor(fore);
        const std::int64_t x = left + inset;
        const std::int64_t y = baseline + lineTop;
        auto draw = [&](const QString& text, std::int64_t flag, std::int64_t at) {
            g->DrawStrTC(text, flag, at, y);
            const std::int64_t w = std::int64_t(g->strWid(text, flag));
            std::int64_t& widest = widthSlot(drawnmaxStrWid, column);
            widest = std::max(widest, w);
            return w;
        };
        auto drawRight = [&](const QString& text, std::int64_t flag) {
            const std::int64_t w = std::int64_t(g->strWid(text, flag));
            draw(text, flag, x + std::max<std::int64_t>(0, columnWidth - w - rightMargin));
        };
        switch (id) {
        case -1:
            break;
        case idIndex:
            draw(QString::number(row + 1), 0, x + 2);
            break;
        case idCounter:
        case idClock:
            drawRight(listTimeAdd ? listTimeAdd->rowStr(playedPosition(), row, id == idClock ? 1 : 0) : QString(),
                      0);
            break;
        case idTime:
        case idBitRate:
        case idFileSize:
            drawRight(entry->ValueByKey(id), 1);
            break;
        case idRating: {
            const std::int64_t rating = std::int64_t(entry->ValueByKey(idRating).toDouble());
            Globals::DrawStarRating(g, x, y - 11, rating, selected, false);
            if (selected) {
                StarRatingLeft = x;
                StarRatingTop = lineTop - top;
            }
            widthSlot(drawnmaxStrWid, column) = ratingWidth;
            break;
        }
        case idLastPlay:
            draw(entry->ValueByKey(idLastPlay), 0, x);
            break;
        case idTitle:
            drawTitleIcons(*this, g, entry, row, x + draw(entry->ValueByKey(idTitle), 1, x) + 10, lineTop);
            break;
        default:
            draw(entry->ValueByKey(id), 1, x);
            break;
        }
        lineTop += Globals::ListRowHeight;
    }
    return true;
}

