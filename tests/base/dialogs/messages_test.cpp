// The message table "messages.txt" and the message and question boxes.
#include "base/common/messagetable.h"
#include "base/dialogs/messageboxes.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "model/songs/smallservices.h"
#include "base/settings/prefs.h"
#include "tests/app/apptest.h"
#include "platform/clock.h"

using platform::New;
using platform::Ref;
using Reply = ScriptedWindows::Reply;

namespace {

// A bundle whose resources hold the given "messages.txt" (none for a null
// text), read into the tables, with scripted windows and a settings object.
class Messages : public ::testing::Test {
protected:
    // Message state lives in globals, so each test begins with no texts seen, no remembered answer
    // and no earlier question.
    void SetUp() override
    {
        // The clock counts in microseconds, so this is 1000 seconds. With lastmessert at 0, the
        // first question is then not taken for one that follows another within ten seconds.
        clock.set(1e9);
        SetWindows(&windows);
        freshSettings();
        prefmo::messBReset();
        // -1 stands for no remembered answer, as 0, 1 and 2 are real answers.
        Globals::messaskerchecked = -1;
        Globals::lastmessert = 0;
    }
    void TearDown() override
    {
        // The global holds a plain pointer to a member of this fixture, so it must be cleared
        // before the fixture is destroyed.
        SetWindows(nullptr);
        Globals::Prefs = nullptr;
        // The file goes before MessInit runs: reading a missing file empties both tables, so no
        // texts are left for other tests.
        QFile::remove(bundle.resources() + QStringLiteral("/messages.txt"));
        Globals::MessInit();
    }
    // Replaces the whole file and reads it again. MessInit starts the tables afresh, so nothing
    // from an earlier text stays behind.
    void readTable(const QByteArray& text)
    {
        writeFile(bundle.resources() + QStringLiteral("/messages.txt"), text);
        Globals::MessInit();
    }
    // Lists the message windows still open, in the order they were opened; a window that has
    // closed is no longer in the list.
    QStringList texts() const
    {
        QStringList shown;
        for (const auto& window : windows.messages)
            shown.append(window->text);
        return shown;
    }

    // The order of these members matters: the clock must exist before it is installed and must
    // outlive the installation.
    platform::ManualClock clock;
    platform::ScopedClockSource installed{clock};
    TestBundle bundle;
    ScriptedWindows windows;
};

// An entry is a key line, its text lines and a closing "#". The key "both" stands in each table
// with different texts, so a test can tell which table a window came from. "9" is the key that
// MessB(9) looks up.
const QByteArray fixture = "REPEAT:\n"
                           "saved\n"
                           "The settings were saved.\n"
                           "#\n"
                           "sysrestart\n"
                           "Restart the sound system now?\n"
                           "#\n"
                           "ONCE:\n"
                           "9\n"
                           "This deck is locked while it plays.\n"
                           "Stop it first.\n"
                           "#\n"
                           "both\n"
                           "The once-text of both.\n"
                           "#\n"
                           "REPEAT:\n"
                           "both\n"
                           "The repeat text of both.\n"
                           "#\n";

} // namespace

TEST_F(Messages, TheTableFile)
{
    // The exact contents expected in each table after reading the file.
    struct Case {
        const char* what;
        QByteArray file;
        QList<std::pair<QString, QString>> repeat;
        QList<std::pair<QString, QString>> once;
    };
    // The first line of an entry is its key, even when it is empty; later blank lines are skipped.
    // A marker is recognised on any line, also inside an entry, and the entry goes to the table in
    // force when it closes: "a", "ONCE:", "Hello", "#" puts "a" among the once-texts. Only "#"
    // stores an entry, and only if it has text, so an unclosed last entry and a key without text
    // are both lost.
    const Case cases[] = {
        {"sections", "REPEAT:\na\nHello\n#\nONCE:\nb\nOne\nTwo\n#\n", {{"a", "Hello"}}, {{"b", "One\nTwo"}}},
        {"before any marker", "a\nHello\n#\n", {{"a", "Hello"}}, {}},
        {"a marker inside an entry", "a\nONCE:\nHello\n#\n", {}, {{"a", "Hello"}}},
        {"markers in any letter case", "once:\na\nx\n#\nRePeAt:\nb\ny\n#\n", {{"b", "y"}}, {{"a", "x"}}},
        {"a blank before a marker makes it content", " ONCE:\nHello\n#\n", {{" ONCE:", "Hello"}}, {}},
        {"the later text wins", "a\nfirst\n#\na\nsecond\n#\n", {{"a", "second"}}, {}},
        {"one key in both tables", "a\nr\n#\nONCE:\na\no\n#\n", {{"a", "r"}}, {{"a", "o"}}},
        {"blank lines are not text", "a\r\none\r\n\r\n\r\ntwo\r\n#\r\n", {{"a", "one\ntwo"}}, {}},
        {"a leading line break", "\nkey\ntext\n#\n", {{"", "key\ntext"}}, {}},
        {"no closing line", "a\nx\n#\nb\ny\n", {{"a", "x"}}, {}},
        {"a closing line before the text", "a\n#\nb\ny\n#\n", {{"b", "y"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        readTable(c.file);
        // The loops below look only at the expected keys. The counts catch extra entries, such as
        // ones left over from the case before.
        EXPECT_EQ(Globals::messDict[Globals::RepeatTexts]->Count(), c.repeat.size());
        EXPECT_EQ(Globals::messDict[Globals::OnceTexts]->Count(), c.once.size());
        for (const auto& [key, text] : c.repeat)
            EXPECT_EQ(Globals::messText(Globals::RepeatTexts, key), text) << key.toStdString();
        for (const auto& [key, text] : c.once)
            EXPECT_EQ(Globals::messText(Globals::OnceTexts, key), text) << key.toStdString();
    }
    readTable("Key\nText\n#\n");
    // Keys are found in any letter case, and an unknown key gives an empty text.
    EXPECT_EQ(Globals::messText(Globals::RepeatTexts, QStringLiteral("KEY")), QStringLiteral("Text"));
    EXPECT_EQ(Globals::messText(Globals::RepeatTexts, QStringLiteral("other")), QString());

    QFile::remove(bundle.resources() + QStringLiteral("/messages.txt"));
    // Reading again without the file must empty the tables, not keep the old texts.
    Globals::MessInit();
    EXPECT_EQ(Globals::messDict[Globals::RepeatTexts]->Count(), 0);
    EXPECT_EQ(Globals::messDict[Globals::OnceTexts]->Count(), 0);
}

TEST_F(Messages, RepeatTextsShowEveryTimeOnceTextsOnce)
{
    readTable(fixture);
    for (int i = 0; i < 3; ++i)
        Globals::MessageboxUi(QStringLiteral("saved"));
    EXPECT_EQ(texts(), QStringList(3, QStringLiteral("The settings were saved.")));
    // The two kinds differ in colour and id: a repeat text uses list colour 15 and has no id, a
    // once-text uses colour 2 and carries its key.
    EXPECT_EQ(windows.messages[0]->textColor, MoreGlobals::ListColors[15]);
    EXPECT_EQ(windows.messages[0]->background, MoreGlobals::ListColors[17]);
    EXPECT_TRUE(windows.messages[0]->id.isEmpty());
    windows.messages.clear();

    // Closed before its first timer, a once-text counts as not seen.
    Globals::MessB(9);
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("This deck is locked while it plays.\nStop it first."));
    EXPECT_EQ(windows.messages[0]->textColor, MoreGlobals::ListColors[2]);
    EXPECT_EQ(windows.messages[0]->id, QStringLiteral("9"));
    // Closed before RunTimers, so the text has not been marked as seen and the next call shows it
    // again.
    windows.CloseMessage(0);
    Globals::MessB(9);
    ASSERT_EQ(windows.messages.size(), 1);
    // The window's timer is what records the text as seen. It does not close the window.
    windows.RunTimers(); // 200 ms: seen
    EXPECT_EQ(windows.messages.size(), 1) << "the window stays until a key or click";
    windows.messages.clear();
    // Both ways in, by key and by number, must respect the record.
    Globals::MessageboxUi(QStringLiteral("9"));
    Globals::MessB(9);
    EXPECT_TRUE(windows.messages.isEmpty());
    EXPECT_EQ(Globals::messShownDict->Value(QStringLiteral("9")), platform::Variant(1));

    // Reset in the preferences: it shows again.
    prefmo::messBReset();
    Globals::MessB(9);
    EXPECT_EQ(windows.messages.size(), 1);
}

TEST_F(Messages, AKeyInBothTablesAndHelpMessagesOff)
{
    readTable(fixture);
    // A key found in both tables opens two windows, the repeat text first.
    Globals::MessageboxUi(QStringLiteral("both"));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("The repeat text of both."), QStringLiteral("The once-text of both.")}));
    windows.messages.clear();
    // Makes sure the once-text does not count as seen, so that the setting on the next line is the
    // only thing that can hold it back.
    prefmo::messBReset();
    // With 1 here the once-texts stay away, while repeat texts still appear.
    Globals::Prefs->SetInt(QStringLiteral("helpmessages"), 1);
    Globals::MessageboxUi(QStringLiteral("both"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("The repeat text of both.")});
    windows.messages.clear();
    // Neither key is in the fixture's table, and an unknown key opens no window at all.
    Globals::MessageboxUi(QStringLiteral("no such key"));
    Globals::MessB(4);
    EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(Messages, TimedMessagesCloseThemselves)
{
    // The second argument is the time in seconds until the window closes; 0 leaves it open, even
    // after the hour that passes below.
    Globals::MessD(QStringLiteral("Recording saved"), 2);
    Globals::MessD(QStringLiteral("Stays"), 0);
    ASSERT_EQ(windows.messages.size(), 2);
    // 1.9 seconds, just short of the limit. The next step of 0.1 brings it to exactly 2 seconds,
    // and the window must close then and not a moment later. The timers are run after each step of
    // the clock.
    clock.advance(1.9e6);
    windows.RunTimers();
    EXPECT_EQ(windows.messages.size(), 2);
    clock.advance(0.1e6);
    windows.RunTimers();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Stays")});
    clock.advance(3600e6);
    windows.RunTimers();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Stays")});

    // A waiting message is modal and is kept in a list of its own, so it does not add to the
    // ordinary messages.
    Globals::MessDWait(QStringLiteral("Done"));
    ASSERT_EQ(windows.modalMessages.size(), 1);
    EXPECT_EQ(windows.modalMessages[0]->text, QStringLiteral("Done"));
    Globals::MsgBoxSkin(QStringLiteral("nothing"));
    // The one window left is "Stays"; MsgBoxSkin has opened none here.
    EXPECT_EQ(windows.messages.size(), 1);
}

TEST_F(Messages, QuestionsWithThreeButtons)
{
    struct Case {
        Reply reply;
        std::int64_t answer;
    };
    // The answers do not follow the positions: left is 2, middle 0 and right 1. Return stands for
    // the right button and Escape for the middle one, so escaping a question gives the same answer
    // as "Cancel".
    const Case cases[] = {
        {ScriptedWindows::PressButton(0), 2}, // left: "Replace"
        {ScriptedWindows::PressButton(1), 0}, // middle: "Cancel"
        {ScriptedWindows::PressButton(2), 1}, // right: "Rename"
        {ScriptedWindows::PressReturn(), 1},
        {ScriptedWindows::PressEscape(), 0},
    };
    for (const Case& c : cases) {
        // One scripted reply serves one question, so it has to be set before the call that waits
        // for it.
        windows.Script(c.reply);
        EXPECT_EQ(Globals::messAsker(QStringLiteral("The file exists."), QStringLiteral("Cancel"),
                                     QStringLiteral("Rename"), QStringLiteral("Replace"), 0),
                  c.answer);
    }
    const QuestionWindow& asked = windows.questions.last();
    EXPECT_EQ(asked.message, QStringLiteral("The file exists."));
    // The captions are kept from left to right, while messAsker takes them as middle, right, left.
    // Swapping two in a call would change which answer a caption stands for.
    EXPECT_EQ(asked.captions, (std::array<QString, 3>{QStringLiteral("Replace"), QStringLiteral("Cancel"), QStringLiteral("Rename")}));
    EXPECT_FALSE(asked.addcheckboxv);

    // Empty captions: "No" and "Yes", no left button.
    windows.Script(ScriptedWindows::PressReturn());
    EXPECT_EQ(Globals::messAsker(QStringLiteral("Sure?"), {}, {}, {}, 0), 1);
    EXPECT_EQ(windows.questions.last().captions, (std::array<QString, 3>{QString(), QStringLiteral("No"), QStringLiteral("Yes")}));
    // An empty left caption means no left button, whereas the other two fall back to "No" and
    // "Yes".
    EXPECT_FALSE(windows.questions.last().HasButton(0));
    EXPECT_EQ(Globals::messAsker(QStringLiteral("Sure?"), {}, {}, {}, 0), 0) << "an empty script presses Escape";
}

TEST_F(Messages, OneAnswerForARunOfLikeQuestions)
{
    // The final 1 adds the check box that offers to use the answer for the questions that follow.
    const auto ask = [] {
        return Globals::messAsker(QStringLiteral("a.mp3 exists."), QStringLiteral("Cancel"), QStringLiteral("Rename"),
                                  QStringLiteral("Replace"), 1);
    };
    // The second argument ticks the box, so the answer 2 is remembered and the next two calls
    // return it.
    windows.Script(ScriptedWindows::PressButton(0, true));
    EXPECT_EQ(ask(), 2);
    EXPECT_TRUE(windows.questions.last().addcheckboxv);
    EXPECT_EQ(ask(), 2);
    EXPECT_EQ(ask(), 2);
    // Three calls but one window: the remembered answer is given without asking.
    EXPECT_EQ(windows.questions.size(), 1);

    // Any question that is shown forgets the answer.
    windows.Script(ScriptedWindows::PressReturn());
    // This question has no check box, yet showing it is enough to drop the remembered 2.
    EXPECT_EQ(Globals::messAsker(QStringLiteral("Other?"), {}, {}, {}, 0), 1);
    windows.Script(ScriptedWindows::PressButton(2));
    EXPECT_EQ(ask(), 1);
    // The ticked question, "Other?" and the one asked anew. The last was not ticked, so the call
    // after it opens a window again.
    EXPECT_EQ(windows.questions.size(), 3);
    windows.Script(ScriptedWindows::PressButton(1));
    EXPECT_EQ(ask(), 0) << "not ticked: asked again";
}

TEST_F(Messages, QuestionsOpenWhereTheLastOneWasForTenSeconds)
{
    // No replies are scripted in this test, so Escape answers each question; only the placement
    // matters.
    windows.pointerX = 100;
    windows.pointerY = 120;
    Globals::messAsker(QStringLiteral("First"), {}, {}, {}, 0);
    EXPECT_EQ(windows.questions.last().placement, WindowPlacement::NearPointer);
    // The pointer moves away before the second question, so 100 and 120 below can only come from
    // the remembered place.
    windows.pointerX = 500;
    windows.pointerY = 520;
    clock.advance(5e6);
    Globals::messAsker(QStringLiteral("Five seconds later"), {}, {}, {}, 0);
    EXPECT_EQ(windows.questions.last().placement, WindowPlacement::At);
    EXPECT_EQ(windows.questions.last().left, 100);
    EXPECT_EQ(windows.questions.last().top, 120);
    // This is 11 seconds after the second question and 16 after the first, so the ten seconds are
    // over from either. The question opens at the pointer again, and its place, 500 and 520,
    // becomes the remembered one.
    clock.advance(11e6);
    Globals::messAsker(QStringLiteral("Eleven seconds later"), {}, {}, {}, 0);
    EXPECT_EQ(windows.questions.last().placement, WindowPlacement::NearPointer);
    EXPECT_EQ(Globals::lastmesserlt, (std::array<int, 2>{500, 520}));
}

TEST_F(Messages, KeyedQuestionsConfirmationsAndCaptionAnswers)
{
    readTable(fixture);
    // An unknown key is answered with 1 and no window opens, so a caller goes on as if the user
    // had agreed.
    EXPECT_EQ(Globals::MessAsk(QStringLiteral("no such key")), 1);
    EXPECT_TRUE(windows.questions.isEmpty());
    windows.Script(ScriptedWindows::PressEscape());
    EXPECT_EQ(Globals::MessAsk(QStringLiteral("sysrestart")), 0);
    EXPECT_EQ(windows.questions.last().message, QStringLiteral("Restart the sound system now?"));

    // With fresh settings the confirmation is skipped and counts as agreed: the result is 1 and
    // the number of questions stays at 1. Only with "areyousures" set to 1 does the window open
    // and Escape give 0.
    EXPECT_EQ(Globals::messAskerL(QStringLiteral("Delete?"), {}, {}, {}), 1);
    EXPECT_EQ(windows.questions.size(), 1);
    Globals::Prefs->SetInt(QStringLiteral("areyousures"), 1);
    windows.Script(ScriptedWindows::PressEscape());
    EXPECT_EQ(Globals::messAskerL(QStringLiteral("Delete?"), {}, {}, {}), 0);
    EXPECT_EQ(windows.questions.size(), 2);

    // messAskers returns a text instead of a number. The three answer texts line up with the
    // numbers 1, 2 and 0, the answers messAsker gives for right, left and middle. The left button
    // is therefore 2 and gives "Don't Save", and Escape is 0 and gives "Cancel".
    const auto save = [] {
        return Globals::messAskers(QStringLiteral("Save the changes?"), QStringLiteral("Don't Save"),
                                   QStringLiteral("Cancel"), QStringLiteral("Save"), QStringLiteral("Save"),
                                   QStringLiteral("Don't Save"), QStringLiteral("Cancel"), 1, 2, 0, 0);
    };
    windows.Script(ScriptedWindows::PressReturn());
    EXPECT_EQ(save(), QStringLiteral("Save"));
    windows.Script(ScriptedWindows::PressEscape());
    EXPECT_EQ(save(), QStringLiteral("Cancel"));
    windows.Script(ScriptedWindows::PressButton(0));
    EXPECT_EQ(save(), QStringLiteral("Don't Save"));
    // These questions open at the default place, although others were asked just before and the
    // ten-second rule would otherwise apply.
    EXPECT_EQ(windows.questions.last().placement, WindowPlacement::Default);
}

TEST_F(Messages, TheBundlesTableHoldsTheKeysTheProgramAsksFor)
{
    // Uses the table from the program's own bundle instead of the fixture. QFile::copy does not
    // overwrite, so it relies on TearDown having removed the file of an earlier test. If the copy
    // fails, the tables stay empty and the checks below report it.
    QFile::copy(ZEMBRIO_BUNDLE_DIR "/Resources/messages.txt", bundle.resources() + QStringLiteral("/messages.txt"));
    Globals::MessInit();
    // Keys that must have a text in at least one table. When the program starts to use a new key,
    // add it here, since an unknown key shows nothing and would go unnoticed.
    const char* keys[] = {"baset", "startboun", "noname", "unablefile", "notvalid1", "tag edit", "sppredo", "1", "2",
                          "4", "5", "6", "7", "8", "9", "10", "11", "sysrestart", "fade rest", "fade clear"};
    for (const char* key : keys) {
        const QString k = QString::fromLatin1(key);
        EXPECT_FALSE(Globals::messText(Globals::RepeatTexts, k).isEmpty() && Globals::messText(Globals::OnceTexts, k).isEmpty())
            << key;
    }
    // These are questions, so a once-text would not do: they must be in the repeat table. MessAsk
    // answers an unknown key with 1 without asking, so a lost entry would look like the user's
    // consent.
    for (const char* question : {"sysrestart", "fade rest", "fade clear"})
        EXPECT_FALSE(Globals::messText(Globals::RepeatTexts, QString::fromLatin1(question)).isEmpty()) << question;
}
