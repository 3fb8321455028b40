// The grouping types of the selected entries: "Type 1" and "Type 2" set on
// the songs of the selected rows (the empty text clears them) with a reload
// of the list, and the one type all selected entries share, if any.
#include "folderstest.h"

#include "model/songs/dcst.h"
#include "platform/text.h"

using platform::Ref;

namespace {

class GroupingTypes : public folderstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        dcst::Init();
        show({"A", "B", "C", "D"});
    }
    // The types of every row: "type 1/type 2".
    QStringList types() const
    {
        QStringList out;
        for (const Ref<plit>& e : playlist->itemvalue)
            out.append(e->gtype() + QLatin1Char('/') + e->gtypeB());
        return out;
    }
};

TEST_F(GroupingTypes, SettingWritesTheSelectedSongsAndReloadsTheList)
{
    struct Case {
        const char* what;
        std::initializer_list<std::int64_t> rows;
        const char* name;
        std::int64_t which;
        QStringList types;
    };
    const Case cases[] = {
        {"Type 1 of rows 0 and 2", {0, 2}, "Rock", 0, {"Rock/", "/", "Rock/", "/"}},
        {"Type 2 of rows 1 and 2; any kind but 0 is Type 2", {1, 2}, "Slow", 7, {"Rock/", "/Slow", "Rock/Slow", "/"}},
        {"the empty text clears Type 2 alone", {0, 1, 2}, "", 1, {"Rock/", "/", "Rock/", "/"}},
        {"no row selected: nothing set, still a reload", {}, "Jazz", 0, {"Rock/", "/", "Rock/", "/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pick(c.rows);
        const int loads = counting().loads;
        list->setGroupingType(QString::fromUtf8(c.name), c.which);
        EXPECT_EQ(types(), c.types);
        EXPECT_EQ(counting().loads, loads + 1);
    }
}

TEST_F(GroupingTypes, TheSelectedTypeIsTheOneAllSelectedEntriesShare)
{
    const QStringList type1{"Rock", "rock", "Rock", ""};
    const QStringList type2{"Slow", "Fast", "", ""};
    for (qsizetype i = 0; i < type1.size(); ++i) {
        playlist->itemvalue[i]->gtype(type1[i]);
        playlist->itemvalue[i]->gtypeB(type2[i]);
    }
    struct Case {
        std::initializer_list<std::int64_t> rows;
        std::int64_t which;
        const char* shared;
    };
    const Case cases[] = {
        {{0, 1, 2}, 0, "rock"}, // letter case aside
        {{0, 3}, 0, ""},        // one has none
        {{3, 0}, 0, ""},        // whichever row comes first
        {{0, 1}, 1, ""},        // two differ
        {{0}, 1, "Slow"},
        {{}, 0, ""},
    };
    for (const Case& c : cases) {
        pick(c.rows);
        const QString shared = list->selectedGroupingType(c.which);
        EXPECT_TRUE(platform::TextEquals(shared, QString::fromUtf8(c.shared)) && shared.isEmpty() == !*c.shared)
            << "rows " << c.rows.size() << " type " << c.which << ": " << shared.toStdString();
    }
}

} // namespace
