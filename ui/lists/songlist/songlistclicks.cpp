// The song list's answers to the mouse: a cell click goes to the list's
// owner (its CellClicke event) or to the interface-event receiver, and a
// right click in a picture list opens that list's menu; a double click on a
// current row opens a folder of a file-browser list or is passed on as
// DoubleClicke; a press on the rating stars of a selected row, and any drag
// that follows it, sets that row's star rating (songlistmarks.cpp).
// HasAction tells whether pause or fade entries follow the current top entry.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/variant.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/lists/piclistsc.h"
#include "ui/kit/lists/plistertsyd.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// Interface-event codes of the receiver.
constexpr std::int64_t codeCellClick = 12;
constexpr std::int64_t codeDoubleClick = 9;

// The star strip: 14 pixels per star, a press zone from 5 pixels left of
// it to 85 pixels right of its left edge and 14 pixels high.
constexpr double starPitch = 14;
constexpr std::int64_t zoneLeft = 5;
constexpr std::int64_t zoneRight = 85;
constexpr std::int64_t zoneHeight = 14;

// The star count of a pointer x over a strip whose left edge is at left.
std::int64_t starsAt(std::int64_t x, std::int64_t left)
{
    if (x < left)
        return 0;
    return std::min<std::int64_t>(5, std::int64_t(std::round(double(x - left + 3) / starPitch)));
}

// The picture list's context menu: what every picture list offers, the
// file commands of an image list, and the bookmark command of the history.
Ref<DMenu> pictureListMenu(const songListsc& list)
{
    auto menu = platform::New<DMenu>();
    auto add = [&](const char* text) { menu->AddItem(QString::fromUtf8(text), QString()); };
    add("Remove");
    add("Rename");
    if (list.weblist && list.weblist->tmode == 2) {
        for (const char* text : {"Duplicate", "Copy", "Remove Copied", "Show in Finder", "Remove Missing",
                                 "Remove Duplicates", "Remove if in folder/file name...", "Rename by Order...",
                                 "Rename as Letter Number...", "Replace with same Name from..."})
            add(text);
        if (Globals::Prefs && Globals::Prefs->Int(QStringLiteral("pic thumbs"), 0) == 1)
            add("Refresh Thumbs");
    }
    add("Copy Address");
    if (list.id_ == QLatin1String("history"))
        add("Add to Bookmarks");
    menu->name = QStringLiteral("web1");
    return menu;
}

} // namespace

bool songListsc::Event_CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y,
                                 std::int64_t listX, std::int64_t listY)
{
    const Ref<plistertsyd> host = owner.Get();
    if (picmode == 1 && host && host->RightClick()) {
        const Ref<DMenu> menu = pictureListMenu(*this);
        menu->returnto(host);
        // The menu opens where the list is; the host handles the choice.
        if (const Ref<pgui> canvas = host->parentPGUi())
            canvas->ShowMenu(menu, host);
        return true;
    }
    if (const Ref<sc> receiver = evre.Get())
        return receiver->interfaceEventsme(id_, platform::Variant(row), codeCellClick).BooleanValue();
    return CellClicke(row, column, x, y, listX, listY);
}

void songListsc::Event_DoubleClick(std::int64_t y, std::int64_t x)
{
    // An image list's own entry shows its picture anew, without its edits.
    if (weblist && weblist->tmode == 2) {
        const Ref<::plit> entry = listn() == -1 ? nullptr : plit(listn());
        if (entry && weblist->list.Get().get() == this && entry->imgDatap)
            entry->imgDatap->reset();
    }
    Doubleclickt(y, x);
}

void songListsc::Doubleclickt(std::int64_t, std::int64_t)
{
    if (listn() == -1)
        return;
    if (folderopen())
        return;
    if (const Ref<sc> receiver = evre.Get())
        receiver->interfaceEventsme(id_, platform::Variant(std::int64_t(0)), codeDoubleClick);
    DoubleClicke(mousex, mousey);
}

bool songListsc::HasAction(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d)
{
    if (AUdioroub() == -1 || rTopRow < 0 || rTopRow > AUdioroub())
        return false;
    const std::int64_t top = audioro[std::size_t(rTopRow)];
    for (std::int64_t k = 1;; ++k) {
        const Ref<::plit> entry = plit(top + k);
        if (!entry || !entry->oso)
            return false;
        const std::int64_t v = entry->oso->Action;
        if (v == a || (b != -1 && v == b) || (c != -1 && v == c) || (d != -1 && v == d))
            return true;
        if (v == 0)
            return false;
    }
}

bool songListsc::Event_StarRatingMouseDown(std::int64_t x, std::int64_t y)
{
    const std::int64_t left = StarRatingLeft;
    const std::int64_t top = StarRatingTop;
    const std::int64_t h = DefaultRowHeight();
    if (left == -1 || listn() == -1 || h <= 0)
        return false;
    const double inRow = double(y) - std::floor(double(y) / double(h)) * double(h);
    if (x < left - zoneLeft || x > left + zoneRight || inRow < double(top) || inRow > double(top + zoneHeight))
        return false;
    const std::int64_t row = RowFromY(y) + ScrollPosition();
    if (!Selected(row))
        return false;
    SetSelectedStarRating(starsAt(x, left), row);
    return true;
}

void songListsc::Event_StarRatingMouseDrag(std::int64_t x, std::int64_t y)
{
    const std::int64_t row = RowFromY(y) + ScrollPosition();
    if (Selected(row))
        SetSelectedStarRating(starsAt(x, StarRatingLeft), row);
}
