// The heading tests' fixture: a song list of four tagged songs in its host on
// an offscreen canvas with the generated skin, its own column set of
// "Title", "Artist" and "Album" at 100 pixels each, and a heading in direct
// mode 400 pixels wide above it that counts presses of its end button and
// says whether the list scrolls sideways. Canvas input goes through QTest.
#pragma once

#include "tests/ui/songlist/edittest.h"
#include "tests/ui/songlist/notiebreaks.h"
#include "tests/ui/songlist/painttest.h"

#include "base/globals/globalobjects.h"
#include "platform/dictionary.h"
#include "ui/lists/columnsc.h"
#include "base/values/columnstore.h"

#include <QTest>

#include <array>
#include <initializer_list>
#include <vector>

namespace headingtest {

using coretest::NoTieBreaks;

class Heading : public columnsc {
public:
    void HeadingButtonPressed() override { ++buttonPresses; }
    bool ScrollbarAvailable() override { return scrolls; }
    std::int64_t ScrollPosition() override { return scrolls ? scroll : 0; }

    int buttonPresses = 0;
    bool scrolls = false;
    std::int64_t scroll = 0;
};

class Fixture : public painttest::Fixture {
protected:
    static constexpr std::int64_t headingLeft = 10;
    static constexpr std::int64_t headingTop = 10;
    static constexpr std::int64_t headingWidth = 400;

    void SetUp() override
    {
        painttest::Fixture::SetUp();
        // Titles and artists in different orders, so each sort shows.
        auto playlist = Module2::NewEditPlaylist();
        const char* const tags[][3] = {
            {"Delta", "Cyan", "Zed"}, {"Alpha", "Blue", "Yak"}, {"Charlie", "Amber", "Xu"}, {"Bravo", "Dune", "Wow"}};
        for (const auto& [title, artist, album] : tags) {
            auto song = platform::New<Song>();
            song->titlevalue = QString::fromLatin1(title);
            song->artist(QString::fromLatin1(artist));
            song->album(QString::fromLatin1(album));
            playlist->itemvalue.append(platform::New<plit>(song));
        }
        store = columns({{{"Title"}, 100}, {{"Artist"}, 100}, {{"Album"}, 100}});
        makeList(playlist, store, 1, 450, 300, headingLeft, 40);
        list->columnsp = store;

        heading = platform::New<Heading>();
        heading->Constructor();
        heading->tmode = 1;
        heading->s_name = QStringLiteral("heading");
        heading->bounder(headingLeft, headingTop, headingWidth, 18);
        canvas->adder(0, heading, headingLeft, headingTop, false, false);
        heading->group = -1;
        heading->SetList(list);
        redraw();
    }
    void TearDown() override
    {
        if (list)
            list->columns = nullptr;
        heading = nullptr;
        painttest::Fixture::TearDown();
    }

    // Draws the heading, which rebuilds its pieces from the column set.
    void redraw() { heading->Draw(nullptr, false, false); }
    void setWidths(std::initializer_list<int> widths)
    {
        qsizetype i = 0;
        for (const int w : widths)
            store->Column[i++]->Width = w;
        list->UpdateColumns(store, 1);
        redraw();
    }
    std::vector<std::int64_t> widths() const
    {
        std::vector<std::int64_t> out;
        for (const auto& item : store->Column)
            out.push_back(item->Width);
        return out;
    }

    // Canvas positions of heading coordinates.
    static QPoint on(std::int64_t x, std::int64_t y = 9)
    {
        return QPoint(int(headingLeft + x), int(headingTop + y));
    }
    // A press at heading x, moves through the others, and the release at the
    // last, with time for each to be taken as its own drag step.
    void drag(std::int64_t from, std::initializer_list<std::int64_t> through)
    {
        QWidget* w = canvas->canvas();
        QTest::mousePress(w, Qt::LeftButton, {}, on(from));
        std::int64_t last = from;
        for (const std::int64_t x : through) {
            clock.advanceTicks(3);
            QTest::mouseMove(w, on(x));
            last = x;
        }
        clock.advanceTicks(3);
        QTest::mouseRelease(w, Qt::LeftButton, {}, on(last));
        clock.advanceTicks(60);
    }
    void clickAt(std::int64_t x, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(canvas->canvas(), button, {}, on(x));
        // No double clicks between the clicks of a case.
        clock.advanceTicks(60);
    }
    // The titles of the rows, top to bottom.
    QStringList rowTitles() const { return edittest::rowsOf(*list); }
    // The heading as drawn on the canvas.
    QImage headingImage()
    {
        const QImage all = drawn();
        return all.copy(int(headingLeft), int(headingTop), int(headingWidth), 18);
    }

    NoTieBreaks tieBreaks;
    platform::Ref<ColumnStore> store;
    platform::Ref<Heading> heading;
};

} // namespace headingtest
