// A source list that records what it raises to its owner and answers which
// view the song list and the drawer show, hosted in a list host on an
// offscreen canvas with the generated skin, known list colours and a manual
// clock; rows are given as playlists with depth and folder flag.
#pragma once

#include "tests/ui/kit/lists/listtest.h"

#include "app/globals/globalobjects.h"
#include "app/globals/globalsettings.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/library/tabs/tabclass.h"
#include "ui/lists/plitlivie.h"
#include "ui/lists/sourcelistbox.h"

#include <QStringList>

namespace sourcetest {

using platform::New;
using platform::Ref;

inline const platform::Color listBack{0xf0, 0xf0, 0xe8};
inline const platform::Color listMod{0xe0, 0xe8, 0xd0};
inline const platform::Color text{0x20, 0x20, 0x30};
inline const platform::Color misc{0xc0, 0xa0, 0x70};
inline const platform::Color textSel{0xff, 0xff, 0x00};
inline const platform::Color backSel{0x30, 0x60, 0xc0};

class Sources : public SourceListbox {
public:
    bool CellClicke(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y) override
    {
        events << QStringLiteral("CellClick(%1,%2,%3,%4)").arg(row).arg(column).arg(x).arg(y);
        return false;
    }
    bool keydown(const QString& key) override
    {
        events << QStringLiteral("keydown(%1)").arg(key.isEmpty() ? -1 : key.at(0).unicode());
        return false;
    }
    void Rename(const Ref<plitlivie>& view, std::int64_t y) override
    {
        events << QStringLiteral("Rename(%1,%2)").arg(view->playlist->Name()).arg(y);
    }
    void GotFocus() override { events << QStringLiteral("GotFocus"); }
    void LostFocus() override { events << QStringLiteral("LostFocus"); }
    void Open() override { events << QStringLiteral("Open"); }
    bool OpenIntlist(const Ref<plitlivie>& view) override { return view && view == inList; }
    bool OpenInDrawer(const Ref<plitlivie>& view) override { return view && view == inDrawer; }

    QStringList events;
    Ref<plitlivie> inList;
    Ref<plitlivie> inDrawer;
};

// One row of a fixture: its playlist, depth and folder flag.
struct Row {
    Ref<plitli> playlist;
    std::int64_t depth = 0;
    bool folder = false;
};

inline Ref<plitli> playlist(const QString& name, bool isFolder = false, bool open = false)
{
    auto p = New<plitli>();
    p->Name(name);
    p->IsFolder = isFolder;
    p->IsOpen = open;
    return p;
}

// A 16 x 32 skin-style icon: a solid upper half over an opaque mask.
inline Ref<Pocture> icon(platform::Color colour)
{
    auto picture = New<Pocture>(16, 16, 32);
    picture->Grophics()->ForeColor(colour);
    picture->Grophics()->FillRect(0, 0, 16, 16);
    return picture;
}

class Fixture : public listtest::Fixture {
protected:
    void SetUp() override
    {
        listtest::Fixture::SetUp();
        savedRowHeight = Globals::SourceRowHeight;
        savedTab = Globals::ctab;
        Globals::ctab = nullptr;
        MoreGlobals::ListColors[4] = listBack;
        MoreGlobals::ListColors[5] = listMod;
        MoreGlobals::ListColors[6] = text;
        MoreGlobals::ListColors[7] = misc;
        MoreGlobals::ListColors[8] = textSel;
        MoreGlobals::ListColors[9] = backSel;
    }
    void TearDown() override
    {
        if (sources)
            sources->preparetoClose();
        sources = nullptr;
        Globals::SourceRowHeight = savedRowHeight;
        Globals::ctab = savedTab;
        listtest::Fixture::TearDown();
    }

    // A source list with these rows in a host of that size at (10, 10),
    // rows as high as the row-height setting.
    void makeSources(const std::vector<Row>& rows, std::int64_t rowHeight = 18, std::int64_t width = 200,
                     std::int64_t height = 240)
    {
        Globals::SourceRowHeight = rowHeight;
        makeCanvas(int(width + 60), int(height + 60));
        host = New<plistertsyd>();
        host->s_name = QStringLiteral("sources");
        host->bounder(10, 10, width, height);
        host->AddTo(canvas, 10, 10);
        sources = New<Sources>();
        sources->DefaultRowHeight(-1, rowHeight);
        sources->DefaultTextSize = 12;
        sources->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(sources);
        sources->UpdateColumns(listtest::columns({int(width)}), 1);
        for (const Row& row : rows)
            sources->AddRow(New<plitlivie>(row.playlist), icon(platform::Color{0x80, 0x20, 0x20}), row.depth,
                            row.folder);
        sources->events.clear();
    }
    QPoint cell(std::int64_t displayRow, std::int64_t x, std::int64_t y) const
    {
        return at(x, displayRow * sources->DefaultRowHeight() + y);
    }
    Ref<plitlivie> view(std::int64_t row) const { return sources->CellTag.value(row); }

    Ref<Sources> sources;
    std::int64_t savedRowHeight = 22;
    Ref<TabClass> savedTab;
};

} // namespace sourcetest
