// The composition editor's silence analyzer in the started program:
// "Decks" → "Editor A", a document opened whose part "Intro" plays a tone,
// a silence and a tone; the editor's "Analyzer" button shows the analyzer
// panel on the canvas and its "Process" cuts the part into the folder
// "Folder_analyzer". The "Vocoder" button shows the vocoder panel the same
// way. Grab to build/screens/composition-analyzer/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "composition/clext.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/bridge/amo.h"
#include "model/decks/pplastate.h"
#include "model/lists/clstreaminfo.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/view/complayerview.h"
#include "ui/composition/compvocview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"

#include <QTemporaryDir>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class EditorAnalyzerInTheProgram : public roadtest::StartedProgram {};

TEST_F(EditorAnalyzerInTheProgram, AnalyzerThenProcessCutsThePartIntoTheAnalyzerFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Ref<compLayer> document = Globals::complayerp[0];
    ASSERT_TRUE(document);

    // A document file with "Intro" on tone, silence, tone of 2 s each.
    const QString wav = dir.filePath(QStringLiteral("tst.wav"));
    const auto rate = std::uint32_t(amo::OutputSampleRate);
    writeWave16(wav.toStdString(), 6 * rate, rate, [rate](std::uint32_t i) {
        const bool sound = i < 2 * rate || i >= 4 * rate;
        const auto s = sound ? std::int16_t(12000 * std::sin(2 * M_PI * 440 * double(i) / rate)) : std::int16_t(0);
        return std::pair{s, s};
    });
    {
        auto made = New<compLayer>(1);
        made->addPart(0, nullptr);
        made->Curp()->name = QStringLiteral("Intro");
        made->addLayer(nullptr, New<plit>(Globals::FileToSong(New<FolderItem>(wav), false)), nullptr, 0);
        made->Curp()->lenv = 6.25;
        ASSERT_TRUE(made->Save(0, New<FolderItem>(dir.filePath(QStringLiteral("Cut.zembriocomp"))), nullptr));
    }

    const Ref<DMenu> decks = openBarMenu(QStringLiteral("Decks"));
    ASSERT_TRUE(decks);
    ASSERT_TRUE(clickMenuEntry(decks, QStringLiteral("Editor A")));
    ASSERT_TRUE(guitest::waitUntil([&] { return complayermod::compLayerGetVisible(false) == document; }));
    document->menuopen(New<FolderItem>(dir.filePath(QStringLiteral("Cut.zembriocomp"))));
    ASSERT_EQ(document->PartCount(), 1);
    ASSERT_EQ(document->fold[0]->part[0]->name, QStringLiteral("Intro"));
    const QString folder = document->CurFold()->name;
    // The layer's file decodes in the background after opening.
    const Ref<clStreamInfo> stream = document->fold[0]->part[0]->layer.at(0)->item->pst()->clstreaminfop;
    ASSERT_TRUE(stream);
    ASSERT_TRUE(guitest::waitUntil([&] { return stream->convprog() >= 1.0; }, 10000));

    // The stored settings reached the opened document; short lengths let
    // both tones count.
    const Ref<companalyzer>& analyzer = document->clextp->companalyzerp;
    const Ref<UIParamList> page = analyzer->paramsLists[0]->list[0];
    page->item[0]->valfin(0.01);
    page->item[1]->valfin(0.02);
    page->item[3]->valfin(0.05);
    page->item[4]->valfin(0.05);
    page->item[6]->valfin(0.5);
    page->item[7]->valfin(0.5);

    const Ref<complayerview> view = document->view;
    ASSERT_TRUE(view && view->analyzerb);
    ASSERT_TRUE(guitest::waitUntil([&] { return view->s_Visibleget() && view->analyzerb->s_Visibleget(); }));
    const Ref<companalyzerview> panel = document->clextp->companalyzerviewp;
    EXPECT_FALSE(panel->s_Visibleget());
    click(view->analyzerb);
    ASSERT_TRUE(guitest::waitUntil([&] { return panel->s_Visibleget() && panel->params; }))
        << "the analyzer panel is not on the canvas";
    EXPECT_TRUE(analyzer->visible);
    EXPECT_EQ(panel->hei, 30 + 4 * 24) << "twelve sliders in rows of three";
    EXPECT_EQ(panel->params->viewitem.size(), 12u);
    EXPECT_TRUE(main()->interf->Controls.end() !=
                std::find(main()->interf->Controls.begin(), main()->interf->Controls.end(), Ref<sc>(panel)));
    EXPECT_GE(panel->topp, view->topp + view->hei) << "below the editor";

    const std::int64_t playmode = document->playmode();
    click(panel->processb);
    ASSERT_TRUE(guitest::waitUntil([&] { return document->nfolds() == 2; }, 20000));
    EXPECT_EQ(document->fold[1]->name, folder + QStringLiteral("_analyzer"));
    ASSERT_EQ(document->fold[1]->part.size(), 2u);
    for (const Ref<compLayerPart>& p : document->fold[1]->part)
        EXPECT_NEAR(p->lenv, 2.0, 0.1) << p->name.toStdString();
    EXPECT_EQ(document->playmode(), playmode);
    QTest::qWait(150);
    main()->interf->DrawAll(nullptr, false, 0);
    guitest::saveScreen(QStringLiteral("composition-analyzer"), QStringLiteral("analyzer-in-program"),
                        main()->interf->dbpv->pv->image());

    // "Analyzer" again hides the panel; "Vocoder" shows the vocoder panel.
    click(view->analyzerb);
    ASSERT_TRUE(guitest::waitUntil([&] { return !panel->s_Visibleget(); }));
    const Ref<compVocview> vocoder = document->clextp->compvocviewp;
    click(view->vocoderb);
    ASSERT_TRUE(guitest::waitUntil([&] { return vocoder->s_Visibleget(); }))
        << "the vocoder panel is not on the canvas";
    EXPECT_TRUE(document->clextp->CurrentcompvocNotNil()->visible);
    click(view->vocoderb);
    ASSERT_TRUE(guitest::waitUntil([&] { return !vocoder->s_Visibleget(); }));
}

} // namespace
