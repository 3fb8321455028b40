// The number text a user typed, and a host canvas's alternative pointer
// position.
#include "tests/platform/qstring_printer.h"

#include "base/settings/uimouse.h"
#include "platform/exceptions.h"
#include "tools/developer/fastext.h"
#include "ui/kit/host/uimousealt.h"
#include "ui/kit/host/pgui.h"

#include <QLocale>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

// Two small holders are checked directly, without a fixture: the typed text that ver75::fast()
// wraps, and the pointer position that a host canvas passes on. Each test changes state shared by
// the whole process, the default locale in one and the prefmo coordinates in the other, and
// restores it at its end.
TEST(NumberText, GivesTheTextBackAndReadsItWithTheUsersDecimalMark)
{
    // A default-made QLocale takes on the current default, so this has to come before the loop
    // changes it.
    const QLocale saved;
    const struct {
        const char* label;
        QLocale::Language language;
        QString text;
        double f;
    } cases[] = {
        {"empty", QLocale::English, QString(), 0},
        {"whole", QLocale::English, QStringLiteral("150"), 150},
        {"point", QLocale::English, QStringLiteral("12.5"), 12.5},
        {"comma locale", QLocale::German, QStringLiteral("12,5"), 12.5},
        {"no number", QLocale::English, QStringLiteral("abc"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Set before the number is read: "12,5" gives 12.5 because German is the default at that
        // moment.
        QLocale::setDefault(QLocale(c.language));
        const Ref<fasText> typed = ver75::fast(c.text);
        EXPECT_EQ(typed->rbs(), c.text);
        EXPECT_DOUBLE_EQ(typed->f(), c.f);
        // f100() is a hundredth of the number, so "150" gives 1.5.
        EXPECT_DOUBLE_EQ(typed->f100(), c.f / 100);
    }
    QLocale::setDefault(saved);

    // Every character comes back, one outside the basic plane included; edit
    // replaces the content.
    const Ref<fasText> typed = ver75::fast(QStringLiteral("a🎧 b"));
    // The text has five UTF-16 units, as the headphone takes two, but v holds four entries, one
    // for each character.
    EXPECT_EQ(typed->v.size(), 4u);
    EXPECT_EQ(typed->rbs(), QStringLiteral("a🎧 b"));
    typed->edit(QStringLiteral("7"));
    EXPECT_EQ(typed->rbs(), QStringLiteral("7"));
}

TEST(AlternativePointer, EachPartMovesTheProgramsPositionThroughTheHost)
{
    const std::int64_t savedX = prefmo::uialt_x, savedY = prefmo::uialt_y;
    auto host = New<pgui>();
    host->Construct();
    ASSERT_TRUE(host->uimousealtp);
    EXPECT_EQ(host->uimousealtp->pg, host.get());

    // Parts 0 and 1 set x and y, parts 2 and 3 add to them: 100 + 5 = 105 and 40 - 2 = 38.
    host->uimousealtaccess(0, 100);
    host->uimousealtaccess(2, 5);
    host->uimousealtaccess(1, 40);
    host->uimousealtaccess(3, -2);
    EXPECT_EQ(prefmo::uialt_x, 105);
    EXPECT_EQ(prefmo::uialt_y, 38);
    EXPECT_THROW(host->uimousealtaccess(10, 1), platform::OutOfRangeException);
    EXPECT_EQ(prefmo::uialt_x, 105);

    const Ref<uimousealt> holder = host->uimousealtp;
    host->Destruct(0);
    // The holder can outlive its host, as it does here, so Destruct clears its pointer back.
    EXPECT_EQ(holder->pg, nullptr);
    prefmo::uialt_x = savedX;
    prefmo::uialt_y = savedY;
}
