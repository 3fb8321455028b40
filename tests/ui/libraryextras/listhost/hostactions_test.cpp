// The list host's answers to a name window: "Type 1" and "Type 2" set the
// grouping value of the selected entries and add it to the known values;
// "Remove if", asked from the picture library list's menu, removes every
// entry whose location holds the typed text in any letter case. Each
// request then reaches the hosted list.
#include "listhosttest.h"

#include "ui/kit/lists/plistersuper.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

class HostActions : public listhosttest::Fixture {
protected:
    void answer(const QString& request, const QString& text)
    {
        host->action(1, Variant(request), Variant(text), Variant(QString()), Variant(std::int64_t(0)));
    }
    QStringList groupings(int type) const
    {
        QStringList out;
        for (const Ref<plit>& e : playlist->itemvalue)
            out << (type == 0 ? e->gtype() : e->gtypeB());
        return out;
    }
    QStringList titles() const
    {
        QStringList out;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            out << list->plit(row)->oso->titlevalue;
        return out;
    }
};

TEST_F(HostActions, TypeAnswersSetTheSelectedEntriesAndBecomeKnownValues)
{
    struct Case {
        const char* request;
        std::initializer_list<std::int64_t> rows;
        const char* text;
        int type;
        QStringList values; // of that type, per entry
        QStringList known;
    };
    const Case cases[] = {
        {"Type 1", {0, 2}, "Rock", 0, {"Rock", "", "Rock", ""}, {"Rock"}},
        {"Type 2", {1, 3}, "Slow", 1, {"", "Slow", "", "Slow"}, {"Slow"}},
        {"Type 2", {1}, "", 1, {"", "", "", "Slow"}, {"", "Slow"}},
        {"Type 2", {3}, "", 1, {"", "", "", ""}, {"", "Slow"}}, // the empty text is known once
        {"Type 1", {}, "Jazz", 0, {"Rock", "", "Rock", ""}, {"Jazz", "Rock"}},
    };
    makePictureList(QList<Ref<plit>>{entryFor("/p/a.jpg"), entryFor("/p/b.jpg"), entryFor("/p/c.jpg"),
                                     entryFor("/p/d.jpg")});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.text);
        select(c.rows);
        actions->requests.clear();
        answer(QString::fromUtf8(c.request), QString::fromUtf8(c.text));
        EXPECT_EQ(groupings(c.type), c.values);
        EXPECT_EQ(prefmo::groupingTypesp[std::size_t(c.type)]->types, c.known);
        EXPECT_EQ(actions->requests, QStringList{QStringLiteral("1:%1:%2").arg(c.request, c.text)});
    }
    // The other type is left alone.
    EXPECT_EQ(groupings(1), (QStringList{"", "", "", ""}));
    EXPECT_EQ(groupings(0), (QStringList{"Rock", "", "Rock", ""}));
}

TEST_F(HostActions, RemoveIfFromThePictureMenuRemovesEntriesWhoseLocationHoldsTheText)
{
    makePictureList(QList<Ref<plit>>{entryFor("/pics/Live/a.jpg"), entryFor("/pics/studio/b.jpg"),
                                     entryFor("/pics/concert_LIVE.jpg"), entryFor("/pics/alive.png"),
                                     entryFor("/pics/studio/c.jpg")});
    choose(QStringLiteral("Remove if in folder/file name..."), 1);
    ASSERT_EQ(windows.nameWindows.size(), 1);
    const Ref<NameWindow> asked = windows.nameWindows.last();
    EXPECT_EQ(asked->action, QStringLiteral("Remove if"));
    EXPECT_EQ(asked->returnTo, Ref<sc>(host));
    EXPECT_FALSE(asked->modal);
    // The window does not wait: the owner heard of the menu already.
    EXPECT_EQ(recorder->told, QStringList{"web1"});
    EXPECT_EQ(playlist->itemvalue.size(), 5);

    asked->text = QStringLiteral("live");
    asked->Answer(true);
    EXPECT_EQ(titles(), (QStringList{"b.jpg", "c.jpg"}));
    EXPECT_EQ(playlist->itemvalue.size(), 2);
    EXPECT_EQ(messages(), QStringList{"3 removed"});
    EXPECT_EQ(actions->requests, QStringList{"1:Remove if:live"});
}

// The selection is kept by playlist position: entries removed before a
// selected one would move the mark onto another entry, so none stays.
TEST_F(HostActions, RemoveIfLeavesNoRowSelected)
{
    makePictureList(QList<Ref<plit>>{entryFor("/pics/Live/a.jpg"), entryFor("/pics/b.jpg"),
                                     entryFor("/pics/c_live.jpg"), entryFor("/pics/alive/d.jpg"),
                                     entryFor("/pics/e.jpg"), entryFor("/pics/f.jpg"), entryFor("/pics/g.jpg"),
                                     entryFor("/pics/h.jpg")});
    select({4});
    ASSERT_EQ(list->plit(4)->oso->titlevalue, "e.jpg");
    answer(QStringLiteral("Remove if"), QStringLiteral("live"));
    ASSERT_EQ(titles(), (QStringList{"b.jpg", "e.jpg", "f.jpg", "g.jpg", "h.jpg"}));
    for (std::int64_t row = 0; row < list->ListCount(); ++row)
        EXPECT_FALSE(list->Selected(row)) << "row " << row;
    EXPECT_EQ(list->listn(), -1);
    EXPECT_TRUE(list->plits().empty());
}

TEST_F(HostActions, OtherAnswersRemoveNothing)
{
    struct Case {
        const char* request;
        const char* text;
        bool passedOn;
    };
    const Case cases[] = {
        {"Remove if", "", true},       // an empty text removes nothing
        {"Remove if", "nowhere", true}, // no match: "0 removed"
        {"Rename", "studio", true},    // another question's answer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.text);
        makePictureList(QList<Ref<plit>>{entryFor("/pics/studio/a.jpg"), entryFor("/pics/studio/b.jpg")});
        windows.messages.clear();
        answer(QString::fromUtf8(c.request), QString::fromUtf8(c.text));
        EXPECT_EQ(titles(), (QStringList{"a.jpg", "b.jpg"}));
        EXPECT_EQ(messages(), std::string(c.text) == "nowhere" ? QStringList{"0 removed"} : QStringList{});
        EXPECT_EQ(actions->requests.size(), 1);
        dropList();
    }

    // A list that is no song list hears only requests other than a name
    // window's answer it cannot take.
    class PlainList : public plisterSuper {
    public:
        void actionevente(std::int64_t code, const Variant& v1, const Variant&, const Variant&,
                          const Variant&) override
        {
            got << QStringLiteral("%1:%2").arg(code).arg(v1.StringValue());
        }
        QStringList got;
    };
    auto plain = New<PlainList>();
    auto bare = New<plistertsyd>();
    bare->SetItem(plain);
    for (const char* request : {"Remove if", "Rename", "Type 1"})
        bare->action(1, Variant(QString::fromUtf8(request)), Variant(QStringLiteral("x")), Variant(QString()),
                     Variant(std::int64_t(0)));
    bare->action(7, Variant(QStringLiteral("Remove if")), Variant(QStringLiteral("x")), Variant(QString()),
                 Variant(std::int64_t(0)));
    EXPECT_EQ(plain->got, (QStringList{"1:Type 1", "7:Remove if"}));
}

} // namespace
