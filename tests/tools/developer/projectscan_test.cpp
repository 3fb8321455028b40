// The project list's scan of a project's XML export: the questions, the file
// it picks, and how it splits lines.
#include "developertest.h"

#include "platform/folderitem.h"
#include "tools/developer/tasklistsc.h"
#include "ui/library/filebrowsermodule.h"

using platform::New;
using platform::Ref;

namespace {

// The scan is run as a user would start it, with the folder chooser and the question windows
// answered in advance. A run goes from the first question to the chosen folder, the XML file in
// it, the line-end questions and then the lines themselves. What happened is read from the
// questions asked, the messages shown and struccloses, which turns 1 once a closing tag has been
// met. Answers are used in the order they were scripted, so they must be set before the list is
// called.
class ProjectScan : public developertest::Fixture {
protected:
    void SetUp() override
    {
        developertest::Fixture::SetUp();
        // Reads chosen when it is called, so a test can set the folder after SetUp. Left alone it
        // is null, which stands for a cancelled choice.
        FileBrowserModule::SetChooser([this](const FileBrowserModule::ChooserRequest& request) {
            prompts << request.prompt;
            return chosen;
        });
        // Mode 1 makes this the project list; in mode 0 the "?" key asks nothing.
        list->projMode = 1;
    }
    void TearDown() override
    {
        // The chooser holds this, so it must go before the fixture does.
        FileBrowserModule::SetChooser({});
        developertest::Fixture::TearDown();
    }
    // Just the texts, in the order asked, so a test can compare a whole run of questions with one
    // list.
    QStringList asked() const
    {
        QStringList all;
        for (const QuestionWindow& q : windows.questions)
            all << q.message;
        return all;
    }
    QStringList messages() const
    {
        QStringList all;
        for (const Ref<MessageWindow>& m : windows.messages)
            all << m->text;
        return all;
    }

    // New for each test, so struccloses starts at 0.
    Ref<taskListsc> list = New<taskListsc>();
    Ref<platform::FolderItem> chosen;
    QStringList prompts;
};

} // namespace

TEST_F(ProjectScan, IdvalueSplitsALineIntoNameAndValue)
{
    // The name is what stands between the first brackets, and the value runs up to the next "<",
    // so "<a>x<b>y</b></a>" gives "x". "--" means that no further tag follows, which sets
    // "<Block>" apart from the empty "<IsClass></IsClass>". A closing tag keeps its slash in the
    // name.
    const struct {
        const char* line;
        const char* name;
        const char* value;
        std::int64_t closes;
    } cases[] = {
        {"<ObjName>App</ObjName>", "ObjName", "App", 0},
        {"</Block>", "/Block", "--", 1},
        {"<Block>", "Block", "--", 0},
        {"<IsClass></IsClass>", "IsClass", "", 0},
        {"<a>x<b>y</b></a>", "a", "x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QString name, value;
        // Starts at 0 for each line, because idvalue sets it but does not clear it.
        std::int64_t closes = 0;
        taskListsc::idvalue(QString::fromLatin1(c.line), name, value, closes);
        EXPECT_EQ(name, QString::fromLatin1(c.name));
        EXPECT_EQ(value, QString::fromLatin1(c.value));
        EXPECT_EQ(closes, c.closes);
    }
    // Closes is never set back.
    QString name, value;
    std::int64_t closes = 1;
    taskListsc::idvalue(QStringLiteral("<a>b</a>"), name, value, closes);
    EXPECT_EQ(closes, 1);
}

TEST_F(ProjectScan, OnlyTheProjectListAsksAndNoDoesNothing)
{
    list->projMode = 0;
    list->KeyDown(QStringLiteral("?"));
    EXPECT_TRUE(asked().isEmpty());
    list->projMode = 1;
    // Escape answers No, so the run ends before the chooser is reached.
    windows.Script(ScriptedWindows::PressEscape());
    list->KeyDown(QStringLiteral("?"));
    EXPECT_EQ(asked(), QStringList{QStringLiteral("Select existing rbp xml file+")});
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(ProjectScan, TheFirstXmlFileIsReadAndSplitAtTheLineEndChosen)
{
    const QString folder = scratchFolder("rbp").NativePath();
    // Three files tell the choice apart: the text file is passed over, "b.XML" counts in spite of
    // its capitals, and "c.xml" would have brought up the message about too few lines.
    writeFile(folder + QStringLiteral("/a.txt"), "<x>1</x>\n<y>2</y>\n");
    writeFile(folder + QStringLiteral("/b.XML"),
              "<project>\n   <block type=\"Module\">\n<ObjName>App</ObjName>\n</block>\n</project>\n");
    writeFile(folder + QStringLiteral("/c.xml"), "one line only");
    chosen = New<platform::FolderItem>(folder);

    // Yes, then "unix": the other line-end questions are not asked.
    windows.Script(ScriptedWindows::PressReturn());
    // This Escape turns down "mac", which is what leads on to the "unix" question.
    windows.Script(ScriptedWindows::PressEscape());
    windows.Script(ScriptedWindows::PressReturn());
    list->Options();
    EXPECT_EQ(prompts, QStringList{QStringLiteral("rbp xml")});
    EXPECT_EQ(asked(), (QStringList{QStringLiteral("Select existing rbp xml file+"), QStringLiteral("endofline mac?"),
                                    QStringLiteral("endofline unix?")}));
    EXPECT_TRUE(messages().isEmpty());
    // The closing tag of the module block was met; the list is untouched.
    EXPECT_EQ(list->struccloses, 1);
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(ProjectScan, FewerThanTwoLinesOrNoFileIsReported)
{
    const QString folder = scratchFolder("rbp1").NativePath();
    // There is no line break of any kind in it, so the split gives one line whichever end is
    // chosen.
    writeFile(folder + QStringLiteral("/only.xml"), "<a>1</a>");
    chosen = New<platform::FolderItem>(folder);
    windows.Script(ScriptedWindows::PressReturn());
    windows.Script(ScriptedWindows::PressReturn()); // mac
    list->Options();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("no lines!")});
    // The single line was not scanned.
    EXPECT_EQ(list->struccloses, 0);

    windows.messages.clear();
    // An empty folder: with no XML file there is nothing to split, so one scripted answer is
    // enough.
    chosen = New<platform::FolderItem>(scratchFolder("rbp2").NativePath());
    windows.Script(ScriptedWindows::PressReturn());
    list->Options();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("didn't opn")});

    // A cancelled choice does nothing.
    windows.messages.clear();
    // The lists grow from run to run, so both are emptied for the single question counted below to
    // be this run's.
    windows.questions.clear();
    chosen = nullptr;
    windows.Script(ScriptedWindows::PressReturn());
    list->Options();
    EXPECT_EQ(asked().size(), 1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ProjectScan, ATabIndentedLineIsNotTrimmedAndTheLastLineIsNotLookedAt)
{
    // Neither closing tag counts: the first line still begins with its tab, and the third is the
    // last one.
    list->objparser_ent({QStringLiteral("\t</a>"), QStringLiteral("<b>1</b>"), QStringLiteral("</last>")});
    EXPECT_EQ(list->struccloses, 0);
    // Spaces, unlike the tab, are trimmed away. The second line is there so that the closing tag
    // is not the last line and gets looked at.
    list->objparser_ent({QStringLiteral("   </a>   "), QStringLiteral("<b>1</b>")});
    EXPECT_EQ(list->struccloses, 1);
}
