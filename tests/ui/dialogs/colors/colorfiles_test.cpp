// The colour files: the exchange file of "Export..." and "Import..." and the
// user image set's "Colors.txt", written by the editor and read back, on
// small files written here.
#include "tests/ui/dialogs/colors/colourtest.h"

#include "ui/dialogs/colors/colorfiles.h"
#include "ui/kit/skinmanager/colourlines.h"

using colourtest::rgb;
using platform::Color;
using platform::Ref;

namespace {

// Runs colour files through the editor's export, import, apply and defaults buttons, and through
// imageModul::defaultColors. Each test fills MoreGlobals::ListColors with values it can recognise,
// lets the code write or read a file, then compares the entries. A filler colour that is still
// there shows an entry was left alone, while black shows it was set from a missing or blank line.
// Entry 22, the colourising colour, is watched separately because reading a file must not change
// it.
class ColourFiles : public colourtest::Fixture {
protected:
    // Entries 0 to 22 all different.
    static void distinctColours()
    {
        // Entry 22 becomes (22, 122, 228), so each line of a written file can be told from the
        // others.
        for (int i = 0; i < 23; ++i)
            MoreGlobals::ListColors[std::size_t(i)] = rgb(i, 100 + i, 250 - i);
    }
    QTemporaryDir folder;
};

TEST_F(ColourFiles, ExportThenImportRestoresTheInterfaceColoursAndKeepsTheColourisingColour)
{
    distinctColours();
    // A copy, not a reference: the list itself is overwritten before the import.
    const auto exported = MoreGlobals::ListColors;
    const QString path = folder.filePath(QStringLiteral("Zembrio Colors.txt"));
    // One answer serves both buttons, so the import reads the file the export wrote.
    chooserAnswers(path);
    const Ref<colorwin> editor = openEditor();
    click(*editor, editor->exportb);
    const QStringList lines = colourtest::fileLines(path);
    // Four header lines and 23 colours.
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"ZEMBRIOX COLORS", "100", "R,G,B", "0-255"}));
    EXPECT_EQ(lines[4], QStringLiteral("0,100,250"));
    EXPECT_EQ(lines[26], QStringLiteral("22,122,228"));

    // Wipes the list, so the colours found afterwards must have come from the file.
    MoreGlobals::ListColors.fill(rgb(9, 9, 9));
    click(*editor, editor->importb);
    // Stops at 21: entry 22 is written to the file but not taken back from it.
    for (int i = 0; i <= 21; ++i)
        EXPECT_EQ(MoreGlobals::ListColors[std::size_t(i)], exported[std::size_t(i)]) << "entry " << i;
    EXPECT_EQ(MoreGlobals::ListColors[22], rgb(9, 9, 9));
    // The editor's working copy follows the imported list.
    EXPECT_EQ(editor->valued[5], exported[5]);
    EXPECT_TRUE(windows.messages.isEmpty());
}

TEST_F(ColourFiles, ImportReadsTheHeaderAndColourLinesAsTheFormatSays)
{
    const QByteArray header = "ZEMBRIOX COLORS\n100\nR,G,B\n0-255\n";
    struct Case {
        const char* what;
        QByteArray text;
        bool accepted;
        // Entries and what they hold after the import.
        std::vector<std::pair<int, Color>> expected;
    };
    // The first two cases are refused and the others accepted. With ten colour lines, entries 0 to
    // 9 are read, 10 to 21 turn black and 22 keeps its 7s. A blank line uses up an entry, so
    // "4,5,6" after it lands in entry 2.
    const Case cases[] = {
        {"a blank after the first line", "ZEMBRIOX COLORS \n100\nR,G,B\n0-255\n1,2,3\n", false, {{0, rgb(7, 7, 7)}}},
        {"another version", "ZEMBRIOX COLORS\n101\nR,G,B\n0-255\n1,2,3\n", false, {{0, rgb(7, 7, 7)}}},
        {"letter case differs", "zembriox colors\n100\nr,g,b\n0-255\n1,2,3\n", true, {{0, rgb(1, 2, 3)}}},
        {"ten colour lines", header + QByteArray("1,1,1\n").repeated(10), true,
         {{9, rgb(1, 1, 1)}, {10, rgb(0, 0, 0)}, {21, rgb(0, 0, 0)}, {22, rgb(7, 7, 7)}}},
        {"a blank line is a black colour line", header + "1,2,3\n\n4,5,6\n", true,
         {{0, rgb(1, 2, 3)}, {1, rgb(0, 0, 0)}, {2, rgb(4, 5, 6)}}},
        {"fractions are cut, missing fields are 0", header + "12.9,200.5,x\n30\r\n", true,
         {{0, rgb(12, 200, 0)}, {1, rgb(30, 0, 0)}}},
    };
    const Ref<colorwin> editor = openEditor();
    const QString path = folder.filePath(QStringLiteral("import.txt"));
    chooserAnswers(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the previous case's text completely; the chooser keeps pointing at the same
        // path.
        colourtest::writeFile(path, c.text);
        MoreGlobals::ListColors.fill(rgb(7, 7, 7));
        // Messages pile up over the cases, so each one starts from an empty list.
        windows.messages.clear();
        click(*editor, editor->importb);
        for (const auto& [entry, colour] : c.expected)
            EXPECT_EQ(MoreGlobals::ListColors[std::size_t(entry)], colour) << "entry " << entry;
        if (c.accepted) {
            EXPECT_TRUE(windows.messages.isEmpty());
        } else {
            ASSERT_EQ(windows.messages.size(), 1);
            EXPECT_EQ(windows.messages[0]->text, QStringLiteral("Not a valid Zembrio Colors Text File!"));
            // With entry 0 checked above, this shows that a refused file changes neither the first
            // nor the last entry an import can set.
            EXPECT_EQ(MoreGlobals::ListColors[21], rgb(7, 7, 7));
        }
    }
}

TEST_F(ColourFiles, AnImageSetsColoursFileSkipsBlankLines)
{
    colourtest::writeFile(colourtest::colorizedPath() + QStringLiteral("/Colors.txt"),
                          "R,G,B 0-255\n1,2,3\n\n\r\n4,5,6\n");
    // Makes the user set current, so that defaultColors reads the file just written.
    imageModul::pGiffName = colorwin::colorizedSet;
    MoreGlobals::ListColors[22] = rgb(8, 8, 8);
    imageModul::defaultColors(0);
    EXPECT_EQ(MoreGlobals::ListColors[0], rgb(1, 2, 3));
    // Blank lines use up no entry here, unlike in the exchange file: "4,5,6" lands in entry 1, not
    // 3. Entry 2 has no line and turns black.
    EXPECT_EQ(MoreGlobals::ListColors[1], rgb(4, 5, 6));
    EXPECT_EQ(MoreGlobals::ListColors[2], rgb(0, 0, 0));
    EXPECT_EQ(MoreGlobals::ListColors[22], rgb(8, 8, 8));
}

// The user set's file holds the colours of this Apply, not of the one
// before, so "Defaults" on it brings back what was applied.
TEST_F(ColourFiles, ApplyOnTheUserSetWritesTheAppliedColoursThatDefaultsRestore)
{
    // The base fixture removed the user set's folder, so it is made again before the editor opens
    // on that set.
    QDir().mkpath(colourtest::colorizedPath() + QStringLiteral("/images"));
    imageModul::pGiffName = colorwin::colorizedSet;
    const Ref<colorwin> editor = openEditor();
    ASSERT_EQ(editor->popper->Text(), colorwin::colorizedSet);
    // Only the editor's working copy changes here; Apply carries it into ListColors and the file.
    editor->valued[0] = rgb(10, 20, 30);
    editor->valued[22] = rgb(1, 2, 3);
    click(*editor, editor->applybutton);
    const QStringList lines = colourtest::fileLines(colourtest::colorizedPath() + QStringLiteral("/Colors.txt"));
    // One heading line and 23 colours, so entry i is on line i + 1.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], QStringLiteral("R,G,B 0-255"));
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(lines[i + 1], imageModul::ColorLine(MoreGlobals::ListColors[std::size_t(i)])) << "entry " << i;
    EXPECT_EQ(lines[1], QStringLiteral("10,20,30"));
    ASSERT_FALSE(windows.actions.isEmpty());
    EXPECT_EQ(windows.actions.last().Action, QStringLiteral("color apply"));

    // Both copies in memory are spoilt, so the old colour can come back only from the file.
    MoreGlobals::ListColors[0] = rgb(99, 99, 99);
    editor->valued[0] = rgb(99, 99, 99);
    click(*editor, editor->restorebutton);
    EXPECT_EQ(MoreGlobals::ListColors[0], rgb(10, 20, 30));
    EXPECT_EQ(editor->valued[0], rgb(10, 20, 30));
}

TEST_F(ColourFiles, ApplyOnAShippedSetWritesNoColoursFile)
{
    const Ref<colorwin> editor = openEditor();
    // Makes sure a shipped set is current; otherwise the missing file would prove nothing.
    ASSERT_EQ(imageModul::pGiffName, QStringLiteral("1_grey"));
    click(*editor, editor->applybutton);
    EXPECT_FALSE(QFile::exists(colourtest::colorizedPath() + QStringLiteral("/Colors.txt")));
}

} // namespace
