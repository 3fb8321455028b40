// The composition editor's render dialog in the started program: "Decks" →
// "Editor A", then "File" → "Editor Render..." opens the dialog on editor
// A's document. A repeat count of 2.9 with the repeat box on plays twice; a
// cancelled folder chooser keeps the dialog open; Return with a chosen
// folder renders the first part into its file there (the second, without
// layers, is passed over) and closes the dialog.
// Grab to build/screens/composition-playback/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "app/system/chooserservice.h"
#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/bridge/amo.h"
#include "ui/composition/complayerrenderwin.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class EditorRenderInTheProgram : public roadtest::StartedProgram {
protected:
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        if (const Ref<compLayerRenderWin> dialog = compLayerRenderWin::current())
            dialog->Closer();
    }
    static QPoint middleOf(const Ref<sc>& control)
    {
        return QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
    }
    static void press(DrawnDialog& dialog, const Ref<sc>& control)
    {
        QTest::qWait(700);
        QTest::mouseClick(dialog.Main->canvas(), Qt::LeftButton, {}, middleOf(control));
    }
};

TEST_F(EditorRenderInTheProgram, FileEditorRenderOpensTheDialogAndReturnRendersIntoTheChosenFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Ref<compLayer> document = Globals::complayerp[0];
    ASSERT_TRUE(document);
    // A saved document of two parts of 2 s and 3 s, without layers: a
    // render of each part into its own file renders the first valid part
    // and passes over later parts that have no layer.
    document->savefile = New<FolderItem>(dir.filePath(QStringLiteral("Set.zembriocomp")));
    for (const auto& [name, seconds] : {std::pair{"A", 2.0}, std::pair{"B", 3.0}}) {
        document->addPart(0, nullptr);
        document->Curp()->name = QString::fromLatin1(name);
        document->Curp()->lenv = seconds;
    }

    const Ref<DMenu> decks = openBarMenu(QStringLiteral("Decks"));
    ASSERT_TRUE(decks);
    ASSERT_TRUE(clickMenuEntry(decks, QStringLiteral("Editor A")));
    ASSERT_TRUE(guitest::waitUntil([&] { return complayermod::compLayerGetVisible(false) == document; }));
    const Ref<DMenu> file = openBarMenu(QStringLiteral("File"));
    ASSERT_TRUE(file);
    ASSERT_TRUE(clickMenuEntry(file, QStringLiteral("Editor Render...")));
    ASSERT_TRUE(guitest::waitUntil([] { return bool(compLayerRenderWin::current()); }));
    const Ref<compLayerRenderWin> dialog = compLayerRenderWin::current();
    EXPECT_EQ(dialog->clp, document);
    EXPECT_TRUE(complayermod::compLayerRenderWinopen);
    EXPECT_EQ(dialog->Width(), 390);
    EXPECT_EQ(dialog->Height(), 215);
    EXPECT_EQ(dialog->modepop->Text(), QStringLiteral("All Parts Single File"));
    EXPECT_FALSE(dialog->repeatbox->Value());
    EXPECT_EQ(dialog->repeatcountfield->Text(), QStringLiteral("1"));
    EXPECT_FALSE(dialog->tracksbox->Value());
    const QString oneplay = dialog->durlabel->TextValue;

    // Repeat on, count 2.9: two plays, and the length shown doubles.
    press(*dialog, dialog->repeatbox);
    EXPECT_TRUE(dialog->repeatbox->Value());
    press(*dialog, dialog->repeatcountfield);
    dialog->repeatcountfield->SelectAll();
    QTest::keyClicks(dialog->Main->canvas(), QStringLiteral("2.9"));
    EXPECT_EQ(dialog->repeatcountfield->Text(), QStringLiteral("2.9"));
    EXPECT_EQ(dialog->repeatCount(), 2);
    EXPECT_EQ(dialog->durlabel->TextValue,
              Globals::FormTimeH3(document->renderDurationSecs(0, 2), 2));
    QTest::qWait(100);
    dialog->Main->DrawAll(nullptr, false, 0);
    const QImage shown = dialog->Main->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("composition-playback"), QStringLiteral("render-dialog"), shown);
    EXPECT_EQ(shown.size(), QSize(390, 215));

    // Each part into its own file: a folder is asked for; cancelled, the
    // dialog stays and nothing renders.
    dialog->modepop->listn(2);
    std::vector<FileBrowserModule::ChooserRequest> asked;
    Ref<FolderItem> answer;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        asked.push_back(request);
        return answer;
    });
    QTest::keyClick(dialog->Main->canvas(), Qt::Key_Return);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, QStringLiteral("Folder to contain the parts"));
    EXPECT_EQ(compLayerRenderWin::current(), dialog) << "a cancelled chooser keeps the dialog";
    EXPECT_FALSE(document->renderingUI);

    // Return with a chosen folder: the render starts and the dialog closes;
    // each part's file comes into the new folder.
    answer = New<FolderItem>(dir.filePath(QStringLiteral("Renders")));
    QTest::keyClick(dialog->Main->canvas(), Qt::Key_Return);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(compLayerRenderWin::current());
    EXPECT_FALSE(complayermod::compLayerRenderWinopen);
    EXPECT_EQ(complayermod::renderoptions, (std::array<std::int64_t, 4>{2, 1, 2, 0}));
    const QString first = dir.filePath(QStringLiteral("Renders/001 A.wav"));
    EXPECT_TRUE(guitest::waitUntil([&] { return QFileInfo::exists(first) && !document->renderingUI; }, 30000));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Renders/002 B.wav"))));
}

} // namespace
