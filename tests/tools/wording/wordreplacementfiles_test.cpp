// The word replacement files: both forms round trip, the binary layout and
// its refusals, damaged files, the text reader's rules, replacing and
// combining tables, free names and safe overwriting, and the hand-over of
// collected texts.
#include "tests/tools/wording/wordingtest.h"

#include "platform/folderitem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::New;
using platform::Ref;

namespace {

// Saves, opens and merges word replacement tables through real files in a temporary directory and
// compares the outcome as flat lists of strings. The tests share one small sample table, flatten
// tables with both(), and read refusals shown to the user from the scripted message windows.
// Opening returns 0 when a table was taken over and 1 when it was refused. Messages and questions
// pile up during a test, so checks inside loops clear them first or count from the end.
class WordFiles : public wordingtest::Fixture {
protected:
    Ref<platform::FolderItem> item(const QString& name) const { return New<platform::FolderItem>(dir.filePath(name)); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        // The file closes when this local goes out of scope, so the bytes are written out before
        // the test opens that name.
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(dir.filePath(name));
        // A file that cannot be opened reads as "missing", which keeps it apart from an empty one
        // in a failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
    // Builds a new table on each call, so a test can change one and compare it with another. The
    // second phrase covers a non-ASCII letter and an empty replacement at once.
    static Ref<wordReplacements> sample()
    {
        auto table = New<wordReplacements>();
        table->theLists[0]->add(QStringLiteral("Play"), QStringLiteral("Start"));
        table->theLists[0]->add(QStringLiteral("Éject"), QString());
        table->theLists[1]->add(QStringLiteral("dj"), QStringLiteral("deejay"));
        return table;
    }
    // The "|" stands between phrases and words, so an entry that lands in the wrong list shows up;
    // two empty lists give just {"|"}.
    static QStringList both(const wordReplacements& table)
    {
        return entries(*table.theLists[0]) + QStringList{QStringLiteral("|")} + entries(*table.theLists[1]);
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const Ref<MessageWindow>& window : windows.messages)
            texts.append(window->text);
        return texts;
    }

    QTemporaryDir dir;
};

// Saved in either form and opened again, the table comes back whole; the
// text form is byte for byte as documented.
TEST_F(WordFiles, BothFormsRoundTrip)
{
    wordUsageMod::WordReplacementsp = sample();
    const QStringList expected = both(*sample());
    for (const std::int64_t format : {std::int64_t(0), wordReplacements::textForm}) {
        const QString name = format == 0 ? QStringLiteral("table.zmbwr") : QStringLiteral("table.txt");
        wordUsageMod::WordReplacementsp->saveToDisk(item(name), format, 0);
        auto opened = New<wordReplacements>();
        EXPECT_EQ(opened->openPreviousFile(item(name), format, 0), 0) << name.toStdString();
        EXPECT_EQ(both(*opened), expected) << name.toStdString();
    }
    // An empty replacement is written as an empty line: the blank line after the accented phrase
    // is that entry's second half, not a divider before the words header. The first three bytes
    // are the UTF-8 byte order mark.
    EXPECT_EQ(read(QStringLiteral("table.txt")),
              QByteArray("\xEF\xBB\xBF" "Phrases:\n::Play\nStart\n::\xC3\x89ject\n\nWords (Case-Sensitive):\n::dj\ndeejay\n"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(WordFiles, BinaryLayoutAndRefusals)
{
    const QByteArray empty = New<wordReplacements>()->binaryForm();
    ASSERT_EQ(empty.size(), 29);
    // The explicit lengths matter because the literals contain zero bytes, at which a conversion
    // from a plain C string would stop.
    EXPECT_EQ(empty.left(11), QByteArray("\x05\x00ZMBWR\x64\x00\x00\x00", 11));
    EXPECT_EQ(empty.mid(11, 8), QByteArray("\x24\x1A\x5A\x00\x1D\x00\x00\x00", 8));

    const QByteArray full = sample()->binaryForm();
    // Each variant spoils a valid form in one place: the magic from offset 2, the version at 7,
    // the table's presence at 19. The version byte written is 0x64, which is 100, so 99 lies just
    // below it.
    QByteArray lower = full;
    lower.replace(2, 5, "zmbwr");
    QByteArray version99 = full;
    version99[7] = 99;
    QByteArray otherMagic = full;
    otherMagic[2] = 'X';
    QByteArray absent = empty;
    absent[19] = 0;
    const struct {
        const char* name;
        QByteArray bytes;
        std::int64_t result;
        const char* message;
    } rows[] = {
        {"lower-case magic", lower, 0, nullptr},
        {"version 99", version99, 1, nullptr},
        {"other magic", otherMagic, 1, "Not a valid ZMBWR file!"},
        {"no table", absent, 1, nullptr},
        {"empty file", QByteArray(), 1, "Not a valid ZMBWR file!"},
    };
    for (const auto& row : rows) {
        windows.messages.clear();
        write(QStringLiteral("case.zmbwr"), row.bytes);
        wordUsageMod::WordReplacementsp = New<wordReplacements>();
        // A marker entry in the words list: if a refused file touched the current table, "keep=me"
        // would be gone or have company.
        wordUsageMod::WordReplacementsp->theLists[1]->add(QStringLiteral("keep"), QStringLiteral("me"));
        const std::int64_t result = wordUsageMod::WordReplacementsp->openPreviousFile(item("case.zmbwr"), 0, 0);
        EXPECT_EQ(result, row.result) << row.name;
        EXPECT_EQ(messages(), row.message ? QStringList{QString::fromUtf8(row.message)} : QStringList()) << row.name;
        if (row.result == 1) {
            EXPECT_EQ(both(*wordUsageMod::WordReplacementsp), (QStringList{"|", "keep=me"})) << row.name;
        }
    }
    windows.messages.clear();
    EXPECT_EQ(wordUsageMod::WordReplacementsp->openPreviousFile(item("missing.zmbwr"), 0, 0), 1);
    EXPECT_EQ(messages(), QStringList{"Unable to open file"});
}

// Every cut of a binary file, and every cut of the record inside it, is
// refused whole: no partial table, no read past the data.
TEST_F(WordFiles, CutFilesAreRefused)
{
    const QByteArray full = sample()->binaryForm();
    // Stops one byte short of the full size, since the whole file is valid and would be accepted.
    for (qsizetype length = 0; length < full.size(); ++length) {
        auto table = New<wordReplacements>();
        write(QStringLiteral("cut.zmbwr"), full.left(length));
        EXPECT_EQ(table->openPreviousFile(item("cut.zmbwr"), 0, 0), 1) << length;
        EXPECT_EQ(table->theLists[0]->Count() + table->theLists[1]->Count(), 0) << length;
    }
    // A count larger than the data holds.
    QByteArray crafted = full;
    // Bytes FF FF FF 7F read as a little-endian number give 0x7FFFFFFF, the largest signed 32-bit
    // value, so a reader that trusted the count would run far beyond the data.
    crafted[21] = char(0xFF);
    crafted[22] = char(0xFF);
    crafted[23] = char(0xFF);
    crafted[24] = char(0x7F);
    // Calls the parser directly, without a file or a message window; a refusal comes back as a
    // null reference.
    EXPECT_FALSE(wordReplacements::fromBinary(crafted));
}

// Lines are read in pairs, typed text then replacement. One leading "::" is taken off the typed
// line only, so "::::x" followed by "::y" gives "::x=::y", and a typed line without colons still
// counts. A last typed line with no line after it, such as "::lonely", is dropped.
TEST_F(WordFiles, ReadsTheTextForm)
{
    // The rows without a mark show that three bytes go from the front regardless: "::Play" is left
    // as "lay". Without the "Phrases:" line, the words header is no header either but becomes the
    // typed text of a phrase.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lists;
    } rows[] = {
        {"CR LF", "\xEF\xBB\xBF" "Phrases:\r\n::Play\r\nStart\r\nWords (Case-Sensitive):\r\n::dj\r\ndeejay\r\n",
         {"Play=Start", "|", "dj=deejay"}},
        {"CR only", "\xEF\xBB\xBF" "Phrases:\r::Play\rStart\r", {"Play=Start", "|"}},
        {"no mark, header", "Phrases:\n::Play\nStart\n", {"Play=Start", "|"}},
        {"no mark, no header", "::Play\nStart\n", {"lay=Start", "|"}},
        {"no header", "\xEF\xBB\xBF::a\nb\nWords (Case-Sensitive):\nc\n",
         {"a=b", "Words (Case-Sensitive):=c", "|"}},
        {"colons", "\xEF\xBB\xBF" "Phrases:\n::::x\n::y\nplain\nz\n", {"::x=::y", "plain=z", "|"}},
        {"words header at end", "\xEF\xBB\xBF" "Phrases:\n::a\nb\nWords (Case-Sensitive):", {"a=b", "|"}},
        {"single last line", "\xEF\xBB\xBF" "Phrases:\n::a\nb\n::lonely", {"a=b", "|"}},
    };
    for (const auto& row : rows) {
        write(QStringLiteral("case.txt"), row.bytes);
        auto table = New<wordReplacements>();
        EXPECT_EQ(table->openPreviousFile(item("case.txt"), wordReplacements::textForm, 0), 0) << row.name;
        EXPECT_EQ(both(*table), row.lists) << row.name;
    }
}

TEST_F(WordFiles, OpensTheFirstWordFileOfAFolder)
{
    // QFile does not create directories, so the folder has to exist before anything is written
    // into it.
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    write(QStringLiteral("folder/a.zmbwous"), New<wordReplacements>()->binaryForm());
    // The folder holds a valid table, but under another extension, so it is passed over and
    // opening fails. The next file is found although its extension is in upper case.
    EXPECT_EQ(wordUsageMod::WordReplacementsp->openPreviousFile(item("folder"), 0, 0), 1);
    write(QStringLiteral("folder/b.ZMBWR"), sample()->binaryForm());
    EXPECT_EQ(wordUsageMod::WordReplacementsp->openPreviousFile(item("folder"), 0, 0), 0);
    EXPECT_EQ(both(*wordUsageMod::WordReplacementsp), both(*sample()));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(wordUsageMod::WordReplacementsp->openPreviousFile(nullptr, 0, 0), 1);
}

TEST_F(WordFiles, ReplacesOrCombines)
{
    auto incoming = New<wordReplacements>();
    incoming->theLists[0]->add(QStringLiteral("PLAY"), QStringLiteral("Go"));   // existing, replacement set
    incoming->theLists[0]->add(QStringLiteral("éject"), QStringLiteral("Out")); // existing, replacement empty
    incoming->theLists[0]->add(QStringLiteral("Loop"), QString());              // new
    incoming->theLists[1]->add(QStringLiteral("DJ"), QStringLiteral("jock"));
    incoming->theLists[1]->add(QStringLiteral("mix"), QStringLiteral("blend"));
    incoming->theLists[1]->add(QStringLiteral("MIX"), QStringLiteral("fold"));

    const Ref<wordReplacements> combined = sample();
    combined->from(incoming, wordReplacements::combine);
    // Entries match in any letter case, in the words too. "PLAY" and "DJ" meet entries that have a
    // replacement and change nothing; "éject" fills an empty one and brings its own spelling;
    // "Loop" and "mix" are new. "MIX" then meets the "mix" just added and is dropped.
    EXPECT_EQ(both(*combined), (QStringList{"Loop=", "Play=Start", "éject=Out", "|", "dj=deejay", "mix=blend"}));

    const Ref<wordReplacements> replaced = sample();
    replaced->from(incoming, 0);
    EXPECT_EQ(both(*replaced), both(*incoming));
    // Clearing the copy must leave the source with its three phrases, which proves that from()
    // does not share its lists.
    replaced->theLists[0]->Clear();
    EXPECT_EQ(incoming->theLists[0]->Count(), 3);

    // A file of two empty lists empties the table, or combined changes nothing.
    write(QStringLiteral("empty.zmbwr"), New<wordReplacements>()->binaryForm());
    const Ref<wordReplacements> table = sample();
    // Combining is tried first, because the plain opening that follows empties this same table.
    EXPECT_EQ(table->openPreviousFile(item("empty.zmbwr"), 0, wordReplacements::combine), 0);
    EXPECT_EQ(both(*table), both(*sample()));
    EXPECT_EQ(table->openPreviousFile(item("empty.zmbwr"), 0, 0), 0);
    EXPECT_EQ(both(*table), QStringList{"|"});
}

// Without overwriting, a taken name gives the next free numbered sibling and
// nothing existing changes; overwriting leaves one file of that name.
TEST_F(WordFiles, SavesBesideOrOver)
{
    // With x and x_2 both taken, the search for a free name has to go on to x_3. The differing
    // contents tell which file was touched.
    write(QStringLiteral("x.zmbwr"), "old");
    write(QStringLiteral("x_2.zmbwr"), "old 2");
    wordUsageMod::WordReplacementsp = sample();
    wordUsageMod::WordReplacementsp->saveToDisk(item("x.zmbwr"), 0, 0);
    EXPECT_EQ(read(QStringLiteral("x.zmbwr")), QByteArray("old"));
    EXPECT_EQ(read(QStringLiteral("x_2.zmbwr")), QByteArray("old 2"));
    EXPECT_EQ(read(QStringLiteral("x_3.zmbwr")), sample()->binaryForm());

    wordUsageMod::WordReplacementsp->saveToDisk(item("x.zmbwr"), 0, wordReplacements::overwrite);
    EXPECT_EQ(read(QStringLiteral("x.zmbwr")), sample()->binaryForm());
    // Overwriting also has to work when there is nothing to overwrite yet.
    wordUsageMod::WordReplacementsp->saveToDisk(item("new.txt"), wordReplacements::textForm,
                                                wordReplacements::overwrite);
    EXPECT_EQ(read(QStringLiteral("new.txt")), sample()->textFormBytes());
    // Hidden files are listed as well, so a leftover working file from the overwriting would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"new.txt", "x.zmbwr", "x_2.zmbwr", "x_3.zmbwr"}));
    EXPECT_TRUE(messages().isEmpty());

    // The parent folder does not exist, so the write fails. This stands after the check for no
    // messages because the list is not cleared in between.
    wordUsageMod::WordReplacementsp->saveToDisk(item("missing/y.zmbwr"), 0, 0);
    EXPECT_EQ(messages(), QStringList{"Unable to write file"});
}

// The collected texts reach the phrase list: "Yes" to "Clear Previous?"
// leaves only what they give, "No" adds them to the entries; the words stay.
TEST_F(WordFiles, CollectedTextsReachThePhrases)
{
    const struct {
        bool clear;
        QStringList lists;
    } rows[] = {
        {true, {"Eject=", "|", "dj=deejay"}},
        {false, {"Eject=", "Play=Start", "Éject=", "|", "dj=deejay"}},
    };
    for (const auto& row : rows) {
        const Ref<wordReplacements> table = sample();
        // Answers are used in the order they are scripted, so this one belongs to "Clear
        // Previous?" and the next to the song data. Return means Yes in the first window but No in
        // the second.
        windows.Script(row.clear ? ScriptedWindows::PressReturn() : ScriptedWindows::PressEscape());
        windows.Script(ScriptedWindows::PressReturn()); // song data: No
        table->obtained(record({QStringLiteral("Eject")}));
        // Counted from the end because the questions of earlier rows are still in the list: the
        // last one is about song data, the one before it is meant here.
        EXPECT_EQ(windows.questions[windows.questions.size() - 2].message, QStringLiteral("Clear Previous?"));
        // In the second row "Eject" joins the accented phrase instead of matching it: letter case
        // is ignored, accents are not.
        EXPECT_EQ(both(*table), row.lists) << row.clear;
    }
    const qsizetype asked = windows.questions.size();
    // Without a record no question may appear; no answer is scripted for one either.
    sample()->obtained(nullptr);
    EXPECT_EQ(windows.questions.size(), asked);
}

} // namespace
