// The song-list drag tests' fixture: the library list ("tlist"), the main
// playlist ("sublist") and the requests box ("requestsbox") side by side on
// one offscreen canvas with the generated skin and the manual clock, each a
// list whose owner keeps a number of rows locked, and a drag made of QTest
// press, moves and release on the canvas, with Option held at the drop when
// asked. Rows and selections read back as titles.
#pragma once

#include "tests/ui/songlist/edittest.h"
#include "tests/ui/songlist/notiebreaks.h"
#include "tests/ui/songlist/painttest.h"

#include "base/globals/globalobjects.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "model/library/tabmodule.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QStringList>
#include <QTest>

#include <optional>

namespace dragtest {

using platform::New;
using platform::Ref;

// A song list whose owner keeps the first `locked` rows in place.
using DragList = edittest::EditList;
using edittest::titles;

// Entries titled by the names, each with the artist "Artist <name>".
inline QList<Ref<plit>> entries(const QStringList& names)
{
    QList<Ref<plit>> out;
    for (const QString& name : names) {
        out.append(edittest::entry(name));
        out.last()->oso->artist(QStringLiteral("Artist ") + name);
    }
    return out;
}

// Presses on the canvas at `from`, pulls the pointer past the drag threshold
// and over `to`, where the list sees it move once more.
inline void pullOver(QWidget* on, QPoint from, QPoint to)
{
    QTest::mousePress(on, Qt::LeftButton, {}, from);
    QTest::mouseMove(on, from + QPoint(0, 8));
    QTest::mouseMove(on, to + QPoint(0, -2));
    QTest::mouseMove(on, to);
}

class Fixture : public painttest::Fixture {
protected:
    static constexpr int listWidth = 200;
    static constexpr int listHeight = 192;
    static constexpr int listTop = 10;

    void SetUp() override
    {
        painttest::Fixture::SetUp();
        saved = {mawra::tlist, mawra::sublist, mawra::requestsbox};
        tieBreaks.emplace();
        makeCanvas(770, 250);
    }
    void TearDown() override
    {
        for (const Ref<DragList>& l : {library, mainList, requests})
            if (l)
                l->preparetoClose();
        mawra::tlist = saved[0];
        mawra::sublist = saved[1];
        mawra::requestsbox = saved[2];
        tieBreaks.reset();
        painttest::Fixture::TearDown();
    }

    // The list of that name showing the playlist, in a host at the left
    // edge given, one "Title" column.
    Ref<DragList> addList(const QString& name, const Ref<plitli>& playlist, std::int64_t left)
    {
        auto host = New<plistertsyd>();
        host->Constructor(name + QStringLiteral("view"));
        host->bounder(left, listTop, listWidth, listHeight);
        // As the panels set up their list hosts.
        host->s_AcceptDragAndDrop = true;
        host->AcceptRepeatMouseDrag = true;
        host->AddTo(canvas, left, listTop);
        auto list = New<DragList>();
        list->RealName = name;
        list->Construct();
        list->DefaultRowHeight(lineHeight, lineHeight);
        list->DefaultTextSize = 12;
        list->DefaultFont = QStringLiteral("Geneva");
        host->SetItem(list);
        list->UpdateColumns(columns({{{QStringLiteral("Title")}, listWidth - 20}}), 1);
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
        hosts.emplace_back(list, host);
        return list;
    }
    // Takes the lists and the canvas down and makes a new canvas, so that a
    // case starts afresh.
    void fresh()
    {
        for (const Ref<DragList>& l : {library, mainList, requests})
            if (l)
                l->preparetoClose();
        library = mainList = requests = nullptr;
        hosts.clear();
        canvas->Destruct(0);
        makeCanvas(770, 250);
    }
    // The three lists: the library of the names, an editable main playlist
    // and an editable requests box.
    void makeLists(const QStringList& libraryNames, const QStringList& mainNames, const QStringList& requestNames)
    {
        tabmodule::libraryPlaylist()->itemvalue = entries(libraryNames);
        library = addList(QStringLiteral("tlist"), tabmodule::libraryPlaylist(), 10);
        mainPlaylist = Module2::NewEditPlaylist();
        mainPlaylist->itemvalue = entries(mainNames);
        mainList = addList(QStringLiteral("sublist"), mainPlaylist, 270);
        requestsPlaylist = Module2::NewEditPlaylist();
        requestsPlaylist->itemvalue = entries(requestNames);
        requests = addList(QStringLiteral("requestsbox"), requestsPlaylist, 530);
        mawra::tlist = library;
        mawra::sublist = mainList;
        mawra::requestsbox = requests;
    }

    Ref<plistertsyd> hostOf(const Ref<DragList>& list) const
    {
        for (const auto& [shown, host] : hosts)
            if (shown == list)
                return host;
        return nullptr;
    }
    // A point of the list in canvas coordinates; y in list coordinates.
    QPoint point(const Ref<DragList>& list, std::int64_t x, std::int64_t y) const
    {
        const Ref<plistertsyd> host = hostOf(list);
        return QPoint(int(host->lef + x), int(host->topp + y));
    }
    QPoint rowPoint(const Ref<DragList>& list, std::int64_t row) const
    {
        return point(list, 40, (row - list->ScrollPosition()) * lineHeight + lineHeight / 2);
    }

    void select(const Ref<DragList>& list, const std::vector<std::int64_t>& rows)
    {
        edittest::pick(*list, rows);
        list->Draw(-1);
    }
    static QStringList rows(const Ref<DragList>& list) { return edittest::rowsOf(*list); }
    static QStringList selected(const Ref<DragList>& list) { return edittest::selectedOf(*list); }

    void moveTo(QPoint p) { QTest::mouseMove(canvas->canvas(), p); }
    // Starts a drag on the row and pulls it over the target point.
    void startDrag(const Ref<DragList>& from, std::int64_t row, QPoint to)
    {
        clock.advanceTicks(60);
        pullOver(canvas->canvas(), rowPoint(from, row), to);
    }
    // The release, with Option held down in the key-state table when asked.
    void drop(QPoint at, bool option = false)
    {
        if (option)
            QTest::keyPress(canvas->canvas(), Qt::Key_Alt, Qt::AltModifier);
        clock.advanceTicks(3);
        release(at);
        if (option)
            QTest::keyRelease(canvas->canvas(), Qt::Key_Alt, {});
    }

    // Whether the row's top line of the list is drawn across in the list's
    // text colour: the reorder line.
    bool lineAt(const Ref<DragList>& list, std::int64_t row)
    {
        const QImage image = drawn();
        const QPoint left = point(list, 0, (row - list->ScrollPosition()) * lineHeight);
        const platform::Color ink = imageModul::ListColor_Text();
        int inked = 0;
        for (int x = left.x(); x < left.x() + listWidth; ++x)
            if (painttest::sameColour(painttest::colourOf(image.pixel(x, left.y() + 1)), ink))
                ++inked;
        return inked >= listWidth - 4;
    }

    Ref<DragList> library, mainList, requests;
    Ref<plitli> mainPlaylist, requestsPlaylist;
    std::vector<std::pair<Ref<DragList>, Ref<plistertsyd>>> hosts;
    std::array<Ref<songListsc>, 3> saved;
    std::optional<coretest::NoTieBreaks> tieBreaks;
};

} // namespace dragtest
