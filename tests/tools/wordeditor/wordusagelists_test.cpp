// The word usage editor's window and lists: where the controls stand, the
// lists filled from the user's table and filtered, replacements typed into
// the rows and committed (through the filter and through "Done", into the
// interface wording and the settings), adding and removing entries.
#include "wordusagetest.h"

#include "base/settings/prefs.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/controls/genbutra.h"

using platform::Ref;
using namespace wordusagetest;

namespace {

class WordUsageLists : public Fixture {};

} // namespace

TEST_F(WordUsageLists, TheWindowPlacesItsControlsAndShowsBothListsOfTheTable)
{
    fill(0, {{"Play", "Start"}, {"Stop", ""}, {"", "Nothing"}});
    fill(1, {{"dj", "deejay"}});
    wordusageedit* window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->size(), QSize(800, 550));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(window->Resizable());

    const Ref<wordusageeditsc> p = panel();
    struct Case {
        const char* what;
        Ref<sc> control;
        std::int64_t left, top, width, height;
    };
    const Case cases[] = {
        {"File", p->backupsb, 3, 8, 65, 21},
        {"Obtain...", p->obtainb, 72, 8, 93, 21},
        {"filter", p->ft, 169, 8, 160, 20},
        {"phrase list", p->obtainlist, 3, 33, 794, 183},
        {"phrase options", p->optsb, 3, 220, 72, 21},
        {"word list", p->wordlist, 3, 245, 794, 239},
        {"word options", p->wordoptsb, 3, 488, 72, 21},
        {"Done", p->doneb, 702, 520, 90, 22},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.control) << c.what;
        EXPECT_EQ(QRect(int(c.control->RealLeft()), int(c.control->RealTop()), int(c.control->wid),
                        int(c.control->hei)),
                  QRect(int(c.left), int(c.top), int(c.width), int(c.height)))
            << c.what;
    }
    // The fitted buttons follow one another on the rows of the options.
    EXPECT_EQ(p->addphraseb->RealLeft(), 79);
    EXPECT_EQ(p->removephraseb->RealLeft(), 79 + p->addphraseb->wid + 4);
    EXPECT_EQ(p->removewordb->RealTop(), 488);
    EXPECT_EQ(p->addphraseb->s_name, QStringLiteral("add phrase"));
    EXPECT_EQ(p->removewordb->s_name, QStringLiteral("remove word"));
    EXPECT_EQ(p->ft->defaultv, QStringLiteral("Filter (used/unused)"));
    for (const Ref<plainListsc>& l : {p->obtainlist, p->wordlist}) {
        EXPECT_EQ(l->numcols, 2);
        EXPECT_EQ(l->editcol, 1);
        EXPECT_EQ(l->textReplaceOff, 1);
        EXPECT_EQ(l->rowheight, 19);
        EXPECT_EQ(l->blanktextforcolumn[0], QStringLiteral("<blank>"));
    }

    EXPECT_EQ(shownRows(p->obtainlist), (QStringList{"=Nothing", "Play=Start", "Stop="}));
    EXPECT_EQ(shownRows(p->wordlist), (QStringList{"dj=deejay"}));
    EXPECT_EQ(p->obtainlist->listn(), 0);

    const QImage shot = grab(window);
    EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("wordusage"), shot));
    // The lists are drawn over the window's background: the grab is not one
    // colour.
    EXPECT_NE(shot.pixel(400, 100), shot.pixel(400, 500 + 40));
    EXPECT_NE(shot.pixel(400, 100), shot.pixel(790, 12));
}

TEST_F(WordUsageLists, TheFilterHidesRowsAndNoEditIsLostUnderIt)
{
    fill(0, {{"Play", "Start"}, {"Stop", ""}, {"Unusual", ""}, {"Pause", "Halt"}});
    open(true);
    const Ref<plainListsc> phrases = panel()->obtainlist;
    // The running timer takes a typed filter within a second or so.
    clickOn(*panel()->ft);
    type("pla");
    EXPECT_TRUE(guitest::waitUntil([&] { return shownRows(phrases) == QStringList{"Play=Start"}; }, 3000));
    panel()->timerp->SetMode(platform::TimerMode::Off);
    struct Case {
        const char* filter;
        QStringList shown;
    };
    const Case cases[] = {
        {"used", {"Pause=Halt", "Play=Start"}},
        {"UNUSED", {"Stop=", "Unusual="}},
        {"unus", {"Unusual="}},
        {"", {"Pause=Halt", "Play=Start", "Stop=", "Unusual="}},
    };
    for (const Case& c : cases) {
        filter(QString::fromUtf8(c.filter));
        EXPECT_EQ(shownRows(phrases), c.shown) << c.filter;
        EXPECT_EQ(phrases->numtotal(), 4) << "the filter only hides: " << c.filter;
    }

    // A replacement typed into "Stop", which the next filter hides.
    pickRow(phrases, 2);
    type("Halt too");
    filter("used");
    EXPECT_EQ(shownRows(phrases), (QStringList{"Pause=Halt", "Play=Start", "Stop=Halt too"}))
        << "the filter change committed the edit first";
    pickRow(phrases, 0);
    type("Wait");
    filter("unused");
    EXPECT_EQ(shownRows(phrases), (QStringList{"Unusual="}));
    EXPECT_EQ(entries(0), (QStringList{"Pause=Wait", "Play=Start", "Stop=Halt too", "Unusual="}));

    // Letter case alone is no new filter: nothing is committed or reloaded.
    pickRow(phrases, 0);
    type("Rare");
    filter("UNUSED");
    EXPECT_EQ(entries(0).last(), QStringLiteral("Unusual="));
    EXPECT_EQ(shownRows(phrases), (QStringList{"Unusual=Rare"}));
}

TEST_F(WordUsageLists, DoneCommitsTheRowsIntoTheWordingAndTheSettingsOnlyOnACompleteClick)
{
    fill(0, {{"Play", ""}, {"Stop", ""}});
    fill(1, {{"Start", ""}});
    open();
    pickRow(panel()->obtainlist, 0);
    type("Start");
    pickRow(panel()->wordlist, 0);
    type("Go");

    // Pressed on "Done" and released elsewhere: neither commit nor close.
    press(*panel()->doneb);
    release(QPoint(400, 300));
    ASSERT_TRUE(win() && win()->isVisible());
    EXPECT_EQ(entries(0), (QStringList{"Play=", "Stop="}));

    clickOn(*panel()->doneb);
    settle();
    EXPECT_FALSE(wordusageedit::current()) << "Done closes the window";
    EXPECT_EQ(entries(0), (QStringList{"Play=Start", "Stop="}));
    EXPECT_EQ(entries(1), (QStringList{"Start=Go"}));
    // The wording is rebuilt: the phrase, then the word on its replacement.
    EXPECT_EQ(textReplace::replace(QStringLiteral("PLAY"), 0, 0), QStringLiteral("Go"));
    EXPECT_EQ(textReplace::replace(QStringLiteral("Play list"), 0, 0), QStringLiteral("Play list"));

    // The table went to the settings: read back, it is the same.
    wordUsageMod::WordReplacementsp = nullptr;
    Globals::Prefs->getMiscObjects();
    ASSERT_TRUE(wordUsageMod::WordReplacementsp);
    EXPECT_EQ(entries(0), (QStringList{"Play=Start", "Stop="}));
    EXPECT_EQ(entries(1), (QStringList{"Start=Go"}));
}

TEST_F(WordUsageLists, AddingAWordOrPhraseAsksForItsTextAndSelectsIt)
{
    fill(0, {{"Play", ""}});
    fill(1, {{"dj", ""}, {"mix", ""}});
    open();
    const Ref<wordusageeditsc> p = panel();

    // An answer adds the word, a second time too; the selection goes to the
    // first row of that text without a replacement.
    scripted.Script(ScriptedWindows::Type("Beat"));
    clickOn(*p->addwordb);
    EXPECT_EQ(entries(1), (QStringList{"Beat=", "dj=", "mix="}));
    EXPECT_EQ(p->wordlist->listn(), 0);
    EXPECT_EQ(p->wordlist->parentPGUi()->focusedcontrol().get(), static_cast<sc*>(p->wordlist.get()));
    scripted.Script(ScriptedWindows::Type("dj"));
    clickOn(*p->addwordb);
    EXPECT_EQ(entries(1), (QStringList{"Beat=", "dj=", "dj=", "mix="}));
    EXPECT_EQ(p->wordlist->listn(), 1);

    // A cancelled word question leaves the typed rows uncommitted; a
    // cancelled phrase question has committed them already.
    pickRow(p->obtainlist, 0);
    type("Start");
    scripted.Script(ScriptedWindows::Cancel());
    clickOn(*p->addwordb);
    EXPECT_EQ(entries(0), (QStringList{"Play="}));
    EXPECT_EQ(entries(1).size(), 4);
    scripted.Script(ScriptedWindows::Cancel());
    clickOn(*p->addphraseb);
    EXPECT_EQ(entries(0), (QStringList{"Play=Start"}));

    scripted.Script(ScriptedWindows::Type("Pause"));
    clickOn(*p->addphraseb);
    EXPECT_EQ(entries(0), (QStringList{"Pause=", "Play=Start"}));
    EXPECT_EQ(shownRows(p->obtainlist), entries(0));
}

TEST_F(WordUsageLists, RemoveTakesTheEntryOfTheSelectedShownRow)
{
    fill(0, {{"Alpha", "A"}, {"Beta", ""}, {"Gamma", "G"}, {"Delta", ""}});
    fill(1, {{"one", ""}, {"two", ""}});
    open();
    const Ref<wordusageeditsc> p = panel();

    // No selection: nothing goes.
    p->wordlist->listn(-1);
    clickOn(*p->removewordb);
    EXPECT_EQ(entries(1), (QStringList{"one=", "two="}));

    // Under "used" the second shown row is "Gamma", the third of all.
    filter("used");
    pickRow(p->obtainlist, 1);
    clickOn(*p->removephraseb);
    EXPECT_EQ(entries(0), (QStringList{"Alpha=A", "Beta=", "Delta="}));
    // The selection stays within the shown rows: the last one, "Alpha".
    EXPECT_EQ(shownRows(p->obtainlist), (QStringList{"Alpha=A"}));
    EXPECT_EQ(p->obtainlist->listn(), 0);
    clickOn(*p->removephraseb);
    EXPECT_TRUE(shownRows(p->obtainlist).isEmpty());
    EXPECT_EQ(p->obtainlist->listn(), -1) << "no shown row, no selection";

    filter("");
    pickRow(p->wordlist, 1);
    clickOn(*p->removewordb);
    EXPECT_EQ(entries(1), (QStringList{"one="}));
}
