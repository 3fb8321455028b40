// The composition editor's document in the started program: "Decks" →
// "Editor A" shows the editor on the current tab, and "File" → "Editor Save
// As..." saves its document through the program's chooser (typed "Set",
// Return). The file is a composition document under the document type's
// extension and is among the recent documents. Grab to
// build/screens/composition-document/.
#include "tests/ui/mainroad/road/startedprogram.h"
#include "tests/ui/mainroad/documents/chooseranswer.h"

#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QFile>
#include <QTemporaryDir>

using platform::Ref;

namespace {

// Drives one save from the menu bar to the disk and checks it from both ends: the file's name and
// leading bytes first, then the document's own file, name and place in the recent list. The
// default folder is set before any chooser can open, and the answer to the chooser exists before
// the click that brings it up. The program reacts through its event loop, so the test waits for
// each effect before it relies on it.
class EditorDocumentInTheProgram : public roadtest::StartedProgram {};

TEST_F(EditorDocumentInTheProgram, DecksEditorAThenFileEditorSaveAsWritesTheDocument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Ref<compLayer> document = Globals::complayerp[0];
    ASSERT_TRUE(document);
    // The typed name carries no path, so this folder decides where the file lands: "Set" becomes
    // Set.zembriocomp in the temporary directory, which is removed at the end.
    document->defaultopendir = platform::New<platform::FolderItem>(dir.path());
    EXPECT_FALSE(complayermod::compLayerGetVisible(false)) << "no editor shows at the first start";

    const Ref<DMenu> decks = openBarMenu(QStringLiteral("Decks"));
    ASSERT_TRUE(decks);
    ASSERT_TRUE(clickMenuEntry(decks, QStringLiteral("Editor A")));
    ASSERT_TRUE(guitest::waitUntil([&] { return complayermod::compLayerGetVisible(false) == document; }))
        << "Editor A is not shown";

    const Ref<DMenu> file = openBarMenu(QStringLiteral("File"));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->name, QStringLiteral("File"));
    QStringList items;
    for (const auto& entry : file->Items)
        items.append(entry->text);
    // On failure the message lists every entry found, joined by bars.
    ASSERT_TRUE(items.contains(QStringLiteral("Editor Save As..."))) << items.join('|').toStdString();
    roadtest::ChooserAnswer answer([](SingleFileBrowserWin& chooser) {
        EXPECT_EQ(chooser.modeset, 2);
        EXPECT_EQ(chooser.namfie->Text(), QStringLiteral("Untitled"));
        QTest::keyClicks(chooser.Main->canvas(), QStringLiteral("Set"));
        QTest::keyClick(chooser.Main->canvas(), Qt::Key_Return);
    });
    ASSERT_TRUE(clickMenuEntry(file, QStringLiteral("Editor Save As...")));
    ASSERT_TRUE(guitest::waitUntil([&] { return answer.done(); }, 10000));

    const QString saved = dir.filePath(QStringLiteral("Set.zembriocomp"));
    ASSERT_TRUE(guitest::waitUntil([&] { return QFileInfo::exists(saved); }));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Set.zembrioedit"))));
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The first byte, 0x11, is 17, the length of "_zembriocomplayer"; two bytes, the name and four
    // more make 23. The size is passed explicitly because the literal contains zero bytes, and
    // without it QByteArray would stop after the first byte.
    EXPECT_EQ(written.read(23), QByteArray("\x11\x00_zembriocomplayer\x6c\x00\x00\x00", 23));
    ASSERT_TRUE(document->savefile);
    EXPECT_EQ(document->savefile->NativePath(), saved);
    EXPECT_EQ(document->name, QStringLiteral("Set"));
    ASSERT_FALSE(complayermod::comprecent.empty());
    EXPECT_EQ(complayermod::comprecent[0]->NativePath(), saved);

    QTest::qWait(150);
    guitest::saveScreen(QStringLiteral("composition-document"), QStringLiteral("saved"),
                        main()->interf->dbpv->pv->image());
}

} // namespace
