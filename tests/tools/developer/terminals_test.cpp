// The developer command catalogue: reading "Terminal.txt" beside the bundle,
// the menu items, and running an entry's lines through the shell.
#include "developertest.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/folderitem.h"
#include "tools/developer/terminals.h"
#include "ui/kit/menus/dmenu.h"

#include <QElapsedTimer>
#include <QFileInfo>

using platform::New;
using platform::Ref;

namespace {

class Terminals : public developertest::Fixture {
protected:
    // The catalogue read from a "Terminal.txt" of that content beside a new
    // bundle.
    Ref<terminals> catalogue(const QByteArray& content)
    {
        // Each call makes a new bundle, so one test can read several catalogues in turn.
        const QString root = makeBundle();
        writeFile(root + QStringLiteral("/Terminal.txt"), content);
        auto made = New<terminals>();
        made->read();
        return made;
    }
    // at() needs a valid index, so tests check the number of windows before asking for a text.
    QString shown(qsizetype index) const { return windows.textWindows.at(index)->text; }
};

} // namespace

TEST_F(Terminals, WithoutTheFileNothingIsReadAndNothingRuns)
{
    // The bundle exists but has no "Terminal.txt" beside it. Reading, filling the menu and
    // choosing must all cope with an empty catalogue.
    makeBundle();
    auto catalogue = New<terminals>();
    catalogue->read();
    EXPECT_TRUE(catalogue->name.isEmpty());
    auto menu = New<DMenu>();
    catalogue->addtoMenu(*menu);
    EXPECT_EQ(menu->CoUNT(), 0);
    catalogue->menutext(QStringLiteral("anything"));
    EXPECT_TRUE(windows.textWindows.isEmpty());
}

TEST_F(Terminals, EntriesEnterTheCatalogueOnlyWithANameAndALine)
{
    // An entry is a name line, a switch line and then lines up to one that is exactly "*". Only
    // "output" in any case, without a blank after it, gives 1. "A", "OUTPUT", "ls", "*" becomes
    // name "A", text "ls\n" and output 1. The end of the file also closes an entry, and its last
    // line still gets a line break.
    const struct {
        const char* label;
        const char* file;
        QStringList names;
        QStringList texts;
        QList<std::int64_t> output;
    } cases[] = {
        {"switch in any case", "A\nOUTPUT\nls\n*\nB\noutput\npwd\n*\n", {"A", "B"}, {"ls\n", "pwd\n"}, {1, 1}},
        {"switch with a blank runs silently", "A\nOutput \nls\n*\n", {"A"}, {"ls\n"}, {0}},
        {"star and blank is a line", "A\n\nls\n* \n*\n", {"A"}, {"ls\n* \n"}, {0}},
        {"star right after the switch drops", "A\nOutput\n*\nB\n\nls\n*\n", {"B"}, {"ls\n"}, {0}},
        {"an empty line keeps the entry", "A\nOutput\n\n*\n", {"A"}, {"\n"}, {1}},
        {"no name drops", "\nOutput\nls\n*\n", {}, {}, {}},
        {"cut before the star", "A\n\nls\npwd", {"A"}, {"ls\npwd\n"}, {0}},
        {"empty line after the last star", "A\n\nls\n*\n\n", {"A"}, {"ls\n"}, {0}},
        {"blanks stay in lines", "  A \n\n  ls  \n*\n", {"  A "}, {"  ls  \n"}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Ref<terminals> read = catalogue(c.file);
        // name, texts and output are parallel lists: a dropped entry must be missing from all
        // three, or the indexes no longer match.
        EXPECT_EQ(read->name, c.names);
        EXPECT_EQ(read->texts, c.texts);
        EXPECT_EQ(read->output, c.output);
    }
}

TEST_F(Terminals, TheMenuListsEveryEntryAndAChoiceRunsTheFirstOfItsName)
{
    // The two names differ only in case. The menu keeps both, while a choice is matched without
    // regard to case and takes the first.
    const Ref<terminals> read = catalogue("Show\nOutput\nprintf first\n*\nshow\nOutput\nprintf second\n*\n");
    auto menu = New<DMenu>();
    read->addtoMenu(*menu);
    EXPECT_EQ(menu->CoUNT(), 2);

    read->menutext(QStringLiteral("SHOW"));
    ASSERT_EQ(windows.textWindows.size(), 1);
    // The window shows the entry's lines, an empty line and then the output: "printf first\n",
    // "\n", "first".
    EXPECT_EQ(shown(0), QStringLiteral("printf first\n\nfirst"));
    // The title is the name as stored in the file, not the "SHOW" that was chosen.
    EXPECT_EQ(windows.textWindows.at(0)->title, QStringLiteral("Show"));
}

TEST_F(Terminals, AnEntryRunsItsLinesInTurnAndShowsTheLinesAndWhatTheyPrinted)
{
    // The failing line writes "oops" to the error stream and ends with status 1, so the test
    // covers both error output and the exit status.
    const Ref<terminals> read = catalogue("Both\nOutput\nprintf a\nprintf b\n*\n"
                                          "Failing\nOutput\necho oops 1>&2; false\n\nprintf ok\n*\n"
                                          "Blank\nOutput\n\n\n*\n");
    read->menutext(QStringLiteral("Both"));
    read->menutext(QStringLiteral("Failing"));
    read->menutext(QStringLiteral("Blank"));
    ASSERT_EQ(windows.textWindows.size(), 3);
    // printf adds no line break, and nothing is put between the outputs of two lines, hence "ab".
    EXPECT_EQ(shown(0), QStringLiteral("printf a\nprintf b\n\nab"));
    // A failing line's output is kept, and the lines after it still run.
    EXPECT_EQ(shown(1), QStringLiteral("echo oops 1>&2; false\n\nprintf ok\n\noops\nok"));
    // Only empty lines: nothing runs, the window still opens.
    EXPECT_EQ(shown(2), QStringLiteral("\n\n\n"));
}

TEST_F(Terminals, NamesAndChoicesNeverBecomeCommands)
{
    const QString root = makeBundle();
    // The shell inherits T, so a line can name the temporary folder. The first entry's name holds
    // a command that would leave the file "p" if it ever reached the shell.
    qputenv("T", root.toUtf8());
    const QString ran = root + QStringLiteral("/ran");
    const QString injected = root + QStringLiteral("/p");
    writeFile(root + QStringLiteral("/Terminal.txt"),
              "x; touch $T/p\nOutput\ntrue\n*\nSilent\n\ntouch \"$T/ran\"; printf hidden\n*\n");
    auto read = New<terminals>();
    read->read();
    ASSERT_EQ(read->name.size(), 2);

    read->menutext(QStringLiteral("x; touch $T/p"));
    ASSERT_EQ(windows.textWindows.size(), 1);
    // "true" prints nothing, so only the line and the empty line after it are shown.
    EXPECT_EQ(shown(0), QStringLiteral("true\n\n"));
    EXPECT_FALSE(QFileInfo::exists(injected));

    read->menutext(QStringLiteral("touch \"$T/ran\""));
    read->menutext(QStringLiteral("Unknown"));
    // This has to be checked before the silent entry runs, because that entry creates the same
    // file.
    EXPECT_FALSE(QFileInfo::exists(ran));

    // The silent entry runs but shows nothing.
    read->menutext(QStringLiteral("silent"));
    // The file also proves that T reaches the shell, so the missing "p" above is not just a
    // variable that was never set.
    EXPECT_TRUE(QFileInfo::exists(ran));
    EXPECT_EQ(windows.textWindows.size(), 1);
    qunsetenv("T");
}

TEST_F(Terminals, EachLineIsFollowedByAPauseOfTwelveTicks)
{
    // The switch line is empty, so the entry is silent and the measured time includes no output
    // window.
    const Ref<terminals> read = catalogue("Five\n\ntrue\ntrue\ntrue\ntrue\ntrue\n*\n");
    QElapsedTimer elapsed;
    elapsed.start();
    read->open(0);
    // Five lines with twelve ticks each make 60 ticks, or 1000 ms at sixty ticks a second. The
    // bound of 950 leaves room for coarse timers.
    EXPECT_GE(elapsed.elapsed(), 950);
}
