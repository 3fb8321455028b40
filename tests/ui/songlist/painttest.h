// The song list painting and click tests' fixture: a playlist of twenty
// tagged songs shown through a view in a song list that writes down the
// events it raises, hosted in a plistertsyd on an offscreen canvas with the
// generated skin, a manual clock, the kit's 16-tick double click and what a
// list needs around it to load.
#pragma once

#include "coretest.h"
#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "tests/support/guiapp.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/gui/keystate.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "base/values/columnstore.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <QColor>
#include <QTest>

#include <cstdlib>
#include <initializer_list>

namespace painttest {

// A song list that writes down what it hands its owner.
class RecordingList : public songListsc {
public:
    bool CellClicke(std::int64_t row, std::int64_t column, std::int64_t, std::int64_t, std::int64_t,
                    std::int64_t) override
    {
        events << QStringLiteral("CellClick(%1,%2)").arg(row).arg(column);
        return false;
    }
    // The owner's double-click action: the current entry goes to a deck.
    void DoubleClicke(std::int64_t, std::int64_t) override
    {
        events << QStringLiteral("DoubleClick");
        loaded = plit(listn());
    }
    bool PreviewItem(const platform::Ref<::plit>& entry) override { return entry && entry == previewed; }

    QStringList events;
    platform::Ref<::plit> loaded;
    platform::Ref<::plit> previewed;
};

// An interface-event receiver that keeps what it was sent.
class Receiver : public sc {
public:
    platform::Variant interfaceEventsme(const QString& name, const platform::Variant& value,
                                        std::int64_t code) override
    {
        got << QStringLiteral("%1:%2:%3").arg(name).arg(value.IntegerValue()).arg(code);
        return platform::Variant(answer);
    }
    QStringList got;
    bool answer = true;
};

inline bool sameColour(platform::Color a, platform::Color b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
inline bool nearColour(platform::Color a, platform::Color b, int tolerance)
{
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}
// How far a pixel lies from a colour: the sum of the channels' differences.
inline int colourDistance(QColor a, platform::Color b)
{
    return std::abs(a.red() - b.red) + std::abs(a.green() - b.green) + std::abs(a.blue() - b.blue);
}
inline platform::Color colourOf(QRgb p)
{
    return platform::Color{std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)), std::uint8_t(qBlue(p))};
}

// Pixels of the area that are exactly that colour.
inline int pixelsOf(const QImage& image, QRect area, platform::Color colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (sameColour(colourOf(image.pixel(x, y)), colour))
                ++n;
    return n;
}
// Pixels of the area whose colour differs clearly from the colour.
inline int inkAgainst(const QImage& image, QRect area, platform::Color back)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!nearColour(colourOf(image.pixel(x, y)), back, 40))
                ++n;
    return n;
}

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        saved = {Globals::DoubleClickTime, Globals::ListRowHeight, Globals::MarkSongs};
        savedFont = Globals::ListTextFont;
        Globals::DoubleClickTime = 16;
        Globals::ListRowHeight = lineHeight;
        Globals::MarkSongs = 0;
        Globals::ListTextFont = QStringLiteral("Geneva");
        ColorCodeModule::CreateDefaults();
        platform::KeyState::Clear();
    }
    void TearDown() override
    {
        platform::KeyState::Clear();
        Globals::DoubleClickTime = saved[0];
        Globals::ListRowHeight = saved[1];
        Globals::MarkSongs = saved[2];
        Globals::ListTextFont = savedFont;
        if (list)
            list->preparetoClose();
        inputtest::Fixture::TearDown();
    }

    // A playlist of that many songs: "Title n", "Artist n", "Album n",
    // rating 20 n % 6, 3 minutes and n seconds.
    static platform::Ref<plitli> songs(int count)
    {
        auto playlist = Module2::NewEditPlaylist();
        for (int n = 0; n < count; ++n) {
            auto song = platform::New<Song>();
            song->titlevalue = QStringLiteral("Title %1").arg(n);
            song->artist(QStringLiteral("Artist %1").arg(n));
            song->album(QStringLiteral("Album %1").arg(n));
            song->Rating = 20 * (n % 6);
            song->timev = 180 + n;
            playlist->itemvalue.append(platform::New<plit>(song));
        }
        return playlist;
    }

    // Columns: one per group of column titles, stacked, at that width.
    static platform::Ref<ColumnStore> columns(std::initializer_list<std::pair<QStringList, int>> spec)
    {
        auto store = platform::New<ColumnStore>();
        for (const auto& [titles, width] : spec) {
            auto item = platform::New<ColumnStoreItem>();
            for (const QString& title : titles)
                item->AddName(title);
            item->Width = width;
            store->Add(item);
        }
        return store;
    }

    // The list of the playlist in its host at (left, top) of a canvas of
    // that size, lines stacked lines to a row.
    void makeList(const platform::Ref<plitli>& playlist, const platform::Ref<ColumnStore>& store,
                  std::int64_t lines, int canvasWidth = 600, int canvasHeight = 300, std::int64_t left = 10,
                  std::int64_t top = 10)
    {
        makeCanvas(canvasWidth, canvasHeight);
        host = platform::New<plistertsyd>();
        host->s_name = QStringLiteral("songs");
        const std::int64_t barRoom = 40;
        host->bounder(left, top, canvasWidth - left - barRoom, canvasHeight - top - barRoom);
        host->AddTo(canvas, left, top);
        list = platform::New<RecordingList>();
        list->Construct();
        list->DefaultRowHeight(lineHeight, lineHeight * lines);
        list->DefaultTextSize = 12;
        list->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(list);
        list->UpdateColumns(store, 1);
        view = platform::New<plitlivie>(playlist);
        list->LoadPlaylist(view, -1);
    }

    // Takes the list and its canvas down, so that a case can make another.
    void dropList()
    {
        if (list)
            list->preparetoClose();
        list = nullptr;
        if (canvas)
            canvas->Destruct(0);
        canvas = nullptr;
    }

    // Canvas positions of a point of the list.
    QPoint at(std::int64_t x, std::int64_t y) const { return QPoint(int(host->lef + x), int(host->topp + y)); }
    // The top of a visible row, in canvas coordinates.
    int rowTop(std::int64_t row) const { return int(host->topp + row * list->DefaultRowHeight()); }

    void press(QPoint p, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(canvas->canvas(), Qt::LeftButton, mods, p);
    }
    void release(QPoint p) { QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, p); }
    void click(QPoint p)
    {
        press(p);
        release(p);
    }
    QImage drawn()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    static constexpr std::int64_t lineHeight = 16;
    coretest::ListSurroundings surroundings;
    platform::Ref<plistertsyd> host;
    platform::Ref<RecordingList> list;
    platform::Ref<plitlivie> view;
    std::array<std::int64_t, 3> saved{};
    QString savedFont;
};

} // namespace painttest
