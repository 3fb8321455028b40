// A composition's render and its takes: the names its files and folders get,
// the refusals of a render that cannot start, and placeholder layers of a
// take found, filled and removed.
#include "tests/app/composition/compositiontest.h"
#include "tests/app/composition/enginesystem.h"

#include "composition/render/compositionnames.h"
#include "model/bridge/amo.h"
#include "model/bridge/recdonewin.h"
#include "model/bridge/recsavedialogparams.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/mbandlimobj.h"
#include "model/transitions/playbackoptions.h"
#include "tests/model/recordedleft.h"
#include "ui/effects/mbandlimsc.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/main/assembly/compositionpanelsinstall.h"

#include <QThread>

#include <array>
#include <cmath>
#include <memory>

#include <utility>
#include <vector>

namespace {

using compositionnames::Kind;
using platform::FolderItem;
using platform::New;
using platform::Ref;

TEST(CompositionRenderNames, NamesStayOneNameInsideTheirFolder)
{
    const struct {
        QString name;
        Kind kind;
        QString safe;
    } cases[] = {
        {QStringLiteral("Verse"), Kind::Part, QStringLiteral("Verse")},
        {QStringLiteral("../x"), Kind::Part, QStringLiteral("..-x")},
        {QStringLiteral("a/b/c"), Kind::Track, QStringLiteral("a-b-c")},
        {QString::fromUtf16(u"a\0b", 3), Kind::Track, QStringLiteral("a-b")},
        {QString(), Kind::Part, QStringLiteral("Part")},
        {QStringLiteral("."), Kind::Track, QStringLiteral("Track")},
        {QStringLiteral(".."), Kind::Folder, QStringLiteral("Folder")},
        {QStringLiteral("..."), Kind::Folder, QStringLiteral("...")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(compositionnames::safeName(c.name, c.kind), c.safe);
    }
}

TEST(CompositionRenderNames, NumberedAndRenderNames)
{
    EXPECT_EQ(compositionnames::numbered(2, QStringLiteral("Verse"), Kind::Part), QStringLiteral("002 Verse"));
    EXPECT_EQ(compositionnames::numbered(1234, QString(), Kind::Track), QStringLiteral("1234 Track"));
    EXPECT_EQ(compositionnames::numbered(1, QStringLiteral(".."), Kind::Folder), QStringLiteral("001 Folder"));
    const struct {
        QString name;
        QString rendered;
    } cases[] = {
        {QStringLiteral("Verse"), QStringLiteral("Verse render")},
        {QStringLiteral("Verse render"), QStringLiteral("Verse render")},
        {QStringLiteral("Verse render render"), QStringLiteral("Verse render")},
        {QStringLiteral(" render"), QStringLiteral("Part render")},
        {QStringLiteral("../up render"), QStringLiteral("..-up render")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compositionnames::renderName(c.name, Kind::Part), c.rendered) << c.name.toStdString();
}

class CompositionRender : public comptest::Fixture {
protected:
    // The real engine library renders.
    void SetUp() override
    {
        comptest::Fixture::SetUp();
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    }
    void TearDown() override
    {
        platform::SetExecutableDirectory({});
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            window->handle = nullptr;
        RecDoneWin::openWindows().clear();
        amo::IsRecordingEditor = false;
        comptest::Fixture::TearDown();
    }
    // A part of that name and length with one layer on its own WAV.
    Ref<compLayerPart> timedPart(const Ref<compLayer>& d, const QString& name, double seconds,
                                 const QStringList& layers = {}) const
    {
        // The editor's player plays every layer of these tests.
        if (!d->clextp->plav) {
            d->clextp->plav = New<ppla>();
            d->clextp->plav->DefaultPlayerState = New<pplastate>();
            d->clextp->plav->tempostate = New<pplastate>();
        }
        auto made = New<compLayerPart>();
        made->name = name;
        made->clp = d.get();
        for (const QString& wav : layers.isEmpty() ? QStringList{QStringLiteral("%1.wav").arg(qHash(name))} : layers)
            made->addLayer(wavEntry(wav));
        made->lenv = seconds;
        return made;
    }
    // The pass under way, once the engine has rendered it.
    static void finishPass(compLayer& d)
    {
        for (int i = 0; i < 2000 && d.rendering(); ++i)
            QThread::msleep(5);
        d.renderFinish(0);
    }
    // The review window the last pass was handed to (hidden, saving into a
    // folder under a name); it is closed, as after its save.
    std::pair<QString, QString> handedOver()
    {
        if (RecDoneWin::openWindows().isEmpty())
            return {};
        const Ref<RecDoneWin> window = RecDoneWin::openWindows().last();
        const std::pair<QString, QString> where{
            window->DirectSaveFolder ? QDir(dir.path()).relativeFilePath(window->DirectSaveFolder->NativePath())
                                     : QString(),
            window->DirectSaveName};
        window->Close();
        return where;
    }
};

// On the engine with its sound system, which decodes the layers' files.
class CompositionRenderOnTheEngine : public CompositionRender {
protected:
    void SetUp() override
    {
        CompositionRender::SetUp();
        engine = std::make_unique<comptest::EngineSystem>();
    }
    void TearDown() override
    {
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            window->Close();
        engine.reset();
        CompositionRender::TearDown();
    }
    // A document of one part of the seconds on a layer of the tone file,
    // added as the editor adds them; nothing waits for the engine.
    Ref<compLayer> onePartOn(const QString& tone, double seconds) const
    {
        const Ref<compLayer> d = New<compLayer>();
        timedPart(d, QString(), 0);
        d->addPart(0, nullptr);
        d->Curp()->lenv = seconds;
        d->addLayer(nullptr, New<plit>(Globals::FileToSong(New<FolderItem>(tone), false)), nullptr, 0);
        return d;
    }
    // The left channel of the audio the last pass opened for review.
    static std::vector<float> reviewed()
    {
        if (RecDoneWin::openWindows().isEmpty())
            return {};
        return recordedLeft(RecDoneWin::openWindows().last()->handle);
    }
    // The root mean square of the stretch, in seconds.
    static double rmsOf(const std::vector<float>& left, double from, double to)
    {
        const double rate = double(amo::OutputSampleRate);
        double sum = 0;
        std::size_t n = 0;
        for (auto i = std::size_t(from * rate); i < std::size_t(to * rate) && i < left.size(); ++i, ++n)
            sum += double(left[i]) * left[i];
        return n > 0 ? std::sqrt(sum / double(n)) : 0.0;
    }
    std::unique_ptr<comptest::EngineSystem> engine;
};

// A render started at once, right after the layers are added, renders the
// part whole and with its tone: the render does not count on the engine
// having opened the layers' files beforehand.
TEST_F(CompositionRenderOnTheEngine, ARenderStartedRightAfterTheLayersAreAddedSoundsWhole)
{
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    comptest::writeToneWav(tone, 3, 440, 0.3);
    const Ref<compLayer> d = onePartOn(tone, 2);

    d->renderStart(1, 1);
    ASSERT_TRUE(d->renderingUI);
    finishPass(*d);
    ASSERT_EQ(RecDoneWin::openWindows().size(), 1) << "the render opens for review";
    const std::vector<float> left = reviewed();
    const double rate = double(amo::OutputSampleRate);
    const double tail = d->fold[0]->part[0]->fadeoutsecs();
    EXPECT_NEAR(double(left.size()) / rate, 2 + tail, 1024 / rate);
    EXPECT_GT(rmsOf(left, 0.2, 1.8), 0.01) << "the tone sounds from the start";
}

// All parts into one file over more parts than the engine keeps players
// for around its current part: the render gives the later parts theirs as
// it reaches them, without a sound system's passes, so the file is as long
// as all parts and the last one sounds.
TEST_F(CompositionRenderOnTheEngine, AllPartsIntoOneFileReachTheLastOfManyParts)
{
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    comptest::writeToneWav(tone, 1, 440, 0.3);
    const Ref<compLayer> d = onePartOn(tone, 0.25);
    constexpr int parts = 14;
    for (int i = 1; i < parts; ++i) {
        d->addPart(0, nullptr);
        d->Curp()->lenv = 0.25;
        d->addLayer(nullptr, New<plit>(Globals::FileToSong(New<FolderItem>(tone), false)), nullptr, 0);
    }
    ASSERT_EQ(d->PartCountAll(), parts);
    // Out of the sound system, whose passes would give the parts their
    // players beside the render.
    d->Cp_disconn(1);
    d->renderSeparateTracks = 0;
    d->renderStart(0, 1);
    ASSERT_TRUE(d->renderingUI);
    finishPass(*d);
    const std::vector<float> left = reviewed();
    const double rate = double(amo::OutputSampleRate);
    const double tail = d->CurFold()->part[parts - 1]->fadeoutsecs();
    EXPECT_NEAR(double(left.size()) / rate, parts * 0.25 + tail, 1024 / rate);
    // The middle of each part, past the hand-over from the one before.
    const auto partLevel = [&](int n) { return rmsOf(left, n * 0.25 + 0.1, n * 0.25 + 0.2); };
    EXPECT_GT(partLevel(1), 0.01);
    EXPECT_NEAR(partLevel(parts - 1), partLevel(1), 0.05 * partLevel(1)) << "the last part at the second one's level";
}

// The render's level is the tone's through the mixer: the master gain
// 2 x master level squared, the layer's gain 3 x its knob (the part above
// 0.5 doubled), its volume to the power 1.5 below 1, and with normalisation
// the file's automatic gain, 1 / peak (over windows of one frame here)
// weighted by its setting.
TEST_F(CompositionRenderOnTheEngine, TheRenderedLevelIsTheTonesThroughTheMixerGains)
{
    const double amplitude = 0.5;
    const struct {
        double master, gain, volume, weight;
    } cases[] = {
        {0.5, 0.5, 1, 0},
        {std::sqrt(0.5), 0.5, 1, 0},
        {0.5, 0.75, 1, 0},
        {0.5, 0.5, 0.7, 0},
        {0.5, 0.5, 1, 1},
    };
    const std::array<double, 10> keptOptions = playbackOptions::param;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << " " << c.gain << " " << c.volume << " " << c.weight);
        // The weight is the file's as it opens: a file of its own.
        playbackOptions::param = {0, c.weight};
        const QString tone = dir.filePath(QStringLiteral("tone%1.wav").arg(&c - cases));
        comptest::writeToneWav(tone, 3, 440, amplitude);
        const Ref<compLayer> d = onePartOn(tone, 2);
        d->master(c.master);
        const Ref<pplastate> state = d->Curp()->layer[0]->item->pst();
        state->gainval = c.gain;
        state->volumeval = c.volume;
        d->cp_updateLayers(0);
        // The document's multiband stage is off in its settings, and so is
        // the engine limiter it drives: the mixer alone is measured.
        ASSERT_EQ(d->pmband->enabledv, 0);
        d->renderStart(1, 1);
        finishPass(*d);
        const double layerGain = 3 * (c.gain <= 0.5 ? c.gain : 0.5 + 2 * (c.gain - 0.5));
        const double volume = c.volume < 1 ? std::pow(c.volume, 1.5) : c.volume;
        const double autogain = c.weight / amplitude + 1 - c.weight;
        const double expected = 2 * c.master * c.master * layerGain * volume * autogain;
        const double measured = rmsOf(reviewed(), 0.8, 1.8) / (amplitude / std::sqrt(2.0));
        EXPECT_NEAR(measured, expected, 0.02 * expected);
        for (const Ref<RecDoneWin>& window : RecDoneWin::openWindows())
            window->Close();
    }
    playbackOptions::param = keptOptions;
}

// The same on the interface's panels: a document's multiband stage has its
// panel, which edits it.
class CompositionRenderLimiter : public CompositionRenderOnTheEngine {
protected:
    void SetUp() override
    {
        CompositionRenderOnTheEngine::SetUp();
        kept = setCompositionPanels(nullptr);
        InstallCompositionPanels();
    }
    void TearDown() override
    {
        setCompositionPanels(kept);
        CompositionRenderOnTheEngine::TearDown();
    }
    CompositionPanels* kept = nullptr;
};

// Each document drives its own engine composition's limiter through its own
// stage; the panel edits that stage and the document's limiter switch, and
// its meters follow at the document's periodic pass; a recreated engine
// composition gets the stage with its settings.
TEST_F(CompositionRenderLimiter, EachDocumentsStageIsOnItsOwnLimiterAndItsPanelEditsIt)
{
    const Ref<compLayer> d = New<compLayer>();
    const Ref<compLayer> other = New<compLayer>(1);
    const Ref<mbandlimobj> stage = d->pmband;
    ASSERT_TRUE(stage);
    ASSERT_TRUE(d->cp_compLayer_getptr(2, 0, 0, 0));
    EXPECT_EQ(stage->xh[0], d->cp_compLayer_getptr(2, 0, 0, 0));
    EXPECT_EQ(stage->xh[1], nullptr);
    EXPECT_EQ(stage->xhc, 0);
    EXPECT_EQ(other->pmband->xh[0], other->cp_compLayer_getptr(2, 0, 0, 0));
    EXPECT_NE(other->pmband->xh[0], stage->xh[0]);
    EXPECT_DOUBLE_EQ(stage->paramf(1), 0.35) << "the defaults";
    EXPECT_EQ(stage->lookaheadv[2], 1);
    for (const auto& band : stage->eff)
        for (const Ref<effChain>& chain : band)
            EXPECT_TRUE(chain && chain->han[0]) << "every band chain on the engine";

    const Ref<mbandlimsc> panel = stage->view;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->pmband, stage.get());
    EXPECT_EQ(panel->clp, d.get());
    panel->interfacEvents(QStringLiteral("low_thresh"), platform::Variant(0.8), 2, 0, nullptr, false, true);
    EXPECT_DOUBLE_EQ(stage->paramf(3), 0.8);
    EXPECT_DOUBLE_EQ(other->pmband->paramf(3), 0.5) << "the other document's stage keeps its own";
    panel->interfacEvents(QStringLiteral("Limit"), platform::Variant(), 2, 0, nullptr, false, true);
    EXPECT_EQ(d->limiterv, 1);
    EXPECT_EQ(other->limiterv, 0);
    panel->interfacEvents(QStringLiteral("Enable"), platform::Variant(), 2, 0, nullptr, false, true);
    EXPECT_EQ(stage->enabledv, 1);

    ASSERT_TRUE(panel->limitermeter);
    panel->limitermeter->valueval = -1;
    d->timer();
    EXPECT_EQ(panel->limitermeter->valueval, d->cp_compLayer_getf(6, 0, 0, 0)) << "refreshed by the document";

    d->Recreate();
    EXPECT_EQ(stage->xh[0], d->cp_compLayer_getptr(2, 0, 0, 0));
    EXPECT_EQ(d->pmband, stage) << "the same stage, kept";
    EXPECT_DOUBLE_EQ(stage->paramf(3), 0.8);
    EXPECT_EQ(stage->enabledv, 1);
}

// The stage's settings, its band effects' and the document's limiter switch
// are stored in the document's file and come back when it opens.
TEST_F(CompositionRenderLimiter, AStoredDocumentsLimiterSettingsComeBackWhenItOpens)
{
    const Ref<compLayer> d = New<compLayer>();
    mbandlimobj& stage = *d->pmband;
    stage.paramf(3, 0.8);
    stage.paramf(20, 0.6);
    stage.enabled(1);
    stage.dynamicsmode(1);
    stage.autogain(1);
    stage.reducebelow(1);
    stage.bypassmic(0);
    stage.lookahead(2, 2);
    d->limiter(1);
    d->savefile = item(QStringLiteral("Set.zembriocomp"));
    ASSERT_TRUE(d->Save(0, nullptr, nullptr));

    const Ref<compLayer> back = New<compLayer>(1);
    ASSERT_EQ(back->pmband->enabledv, 0);
    back->Open(item(QStringLiteral("Set.zembriocomp")), nullptr, 0);
    const mbandlimobj& opened = *back->pmband;
    EXPECT_EQ(opened.paramfv, stage.paramfv);
    EXPECT_EQ(opened.enabledv, 1);
    EXPECT_EQ(opened.dynamicsmodev, 1);
    EXPECT_EQ(opened.autogainv, 1);
    EXPECT_EQ(opened.reducebelowv, 1);
    EXPECT_EQ(opened.bypassmicv, 0);
    EXPECT_EQ(opened.lookaheadv, (std::array<std::int64_t, 3>{1, 1, 2}));
    EXPECT_EQ(back->limiterv, 1);
    EXPECT_EQ(opened.xh[0], back->cp_compLayer_getptr(2, 0, 0, 0)) << "still on its own composition";

    // Emptied for the next document, the stage is back at its defaults.
    back->ResetMain();
    EXPECT_DOUBLE_EQ(opened.paramf(3), 0.5);
    EXPECT_EQ(opened.lookaheadv[2], 1);
    EXPECT_EQ(opened.bypassmicv, 1);
    EXPECT_EQ(back->limiterv, 0);
}

// The stage, its panel and its band chains go with the document.
TEST_F(CompositionRenderLimiter, TheStageItsPanelAndItsChainsGoWithTheDocument)
{
    Ref<compLayer> d = New<compLayer>();
    const platform::WeakRef<compLayer> document = d;
    const platform::WeakRef<mbandlimobj> stage = d->pmband;
    const platform::WeakRef<mbandlimsc> panel = d->pmband->view;
    const platform::WeakRef<effChain> chain = d->pmband->eff[2][1];
    ASSERT_TRUE(stage && panel && chain);
    d = nullptr;
    EXPECT_FALSE(document);
    EXPECT_FALSE(stage);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(chain);
}

TEST_F(CompositionRender, RefusalsSayWhyAndStartNothing)
{
    const Ref<compLayer> d = New<compLayer>();
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("Verse"), 0));
    d->list(0)->Update(1);
    d->list(0)->listn(0, true);
    ASSERT_TRUE(d->Curp());

    // Not saved: the save message, nothing renders.
    d->menurender(1);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Document needs to be saved before starting recording!")});
    EXPECT_FALSE(d->renderingUI);

    d->savefile = item(QStringLiteral("Set.zembriocomp"));
    write(QStringLiteral("Set.zembriocomp"), "x");
    d->menurender(1);
    EXPECT_EQ(messages().last(), QStringLiteral("Unable to render, length is 0"));
    d->renderStart(0, 1);
    EXPECT_EQ(messages().last(), QStringLiteral("Unable to render, no valid parts"));
    EXPECT_FALSE(d->renderingUI);
    EXPECT_TRUE(RecDoneWin::openWindows().isEmpty());
}

TEST_F(CompositionRender, AFirstValidPartInALaterFolderIsTheOneSelected)
{
    // Folder A holds only a disabled part; the first valid part is folder
    // C's first, at position 1 over all folders.
    const Ref<compLayer> d = New<compLayer>();
    d->fold[0]->name = QStringLiteral("A");
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("off"), 2));
    d->fold[0]->part[0]->disabledv = 1;
    auto c = New<clFolder>();
    c->name = QStringLiteral("C");
    c->part.push_back(timedPart(d, QStringLiteral("c0"), 2));
    c->part.push_back(timedPart(d, QStringLiteral("c1"), 3));
    d->fold.push_back(c);
    d->updateLists();
    ASSERT_EQ(d->firstEnabledPartZero(), 1);

    d->renderStart(2, 1);
    EXPECT_TRUE(d->renderingUI);
    EXPECT_EQ(d->CurFold(), c);
    ASSERT_TRUE(d->Curp());
    EXPECT_EQ(d->Curp()->name, QStringLiteral("c0"));
    EXPECT_EQ(d->renderListN, 1);
}

TEST_F(CompositionRender, SeparateFilesAreNumberedByPositionAndStayInTheirFolder)
{
    const Ref<compLayer> d = New<compLayer>();
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("off"), 2));
    d->fold[0]->part[0]->disabledv = 1;
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("A"), 2));
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("../x"), 3));
    d->updateLists();
    d->rendersaveLocation = item(QStringLiteral("out"));

    d->renderStart(2, 1);
    ASSERT_TRUE(d->renderingUI);
    finishPass(*d);
    EXPECT_EQ(handedOver(), (std::pair{QStringLiteral("out"), QStringLiteral("002 A")}));
    d->renderContinue();
    EXPECT_EQ(d->renderListN, 2);
    ASSERT_TRUE(d->renderingUI);
    finishPass(*d);
    EXPECT_EQ(handedOver(), (std::pair{QStringLiteral("out"), QStringLiteral("003 ..-x")}))
        << "a part's name never leaves the folder";
    d->renderContinue();
    EXPECT_FALSE(d->renderingUI) << "the last part wound the render up";
    EXPECT_TRUE(RecDoneWin::openWindows().isEmpty());
}

TEST_F(CompositionRender, SeparateTracksOfEachPartGoIntoTheirPartsFolder)
{
    const Ref<compLayer> d = New<compLayer>();
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("A"), 2, {"a0.wav", "a1.wav"}));
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("B"), 2, {"b0.wav", "b1.wav"}));
    for (const Ref<compLayerPart>& each : d->fold[0]->part)
        for (const Ref<complayerLayer>& layer : each->layer)
            layer->name = layer->name.section(QLatin1Char('.'), 0, 0);
    d->fold[0]->part[1]->layer[1]->name = QString();
    d->updateLists();
    d->rendersaveLocation = item(QStringLiteral("out"));
    d->renderSeparateTracks = 1;

    d->renderStart(2, 1);
    std::vector<std::pair<QString, QString>> passes;
    while (d->renderingUI && passes.size() < 6) {
        finishPass(*d);
        passes.push_back(handedOver());
        d->renderContinue();
    }
    const std::vector<std::pair<QString, QString>> expected{
        {QStringLiteral("out/001 A"), QStringLiteral("001 a0")},
        {QStringLiteral("out/001 A"), QStringLiteral("002 a1")},
        {QStringLiteral("out/002 B"), QStringLiteral("001 b0")},
        {QStringLiteral("out/002 B"), QStringLiteral("002 Track")},
    };
    EXPECT_EQ(passes, expected);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("out/002 B"))).isDir());
}

TEST_F(CompositionRender, APartRenderedToANewPartIsNamedOnceAndJoinsTheDocument)
{
    const Ref<compLayer> d = New<compLayer>();
    d->savefile = item(QStringLiteral("Set.zembriocomp"));
    write(QStringLiteral("Set.zembriocomp"), "x");
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("Verse render"), 4));
    d->fold[0]->part[0]->nrepeatsv = 2;
    d->updateLists();
    d->list(0)->listn(0, true);

    d->menurender(1);
    ASSERT_TRUE(d->renderingUI);
    EXPECT_EQ(d->rendermode, 3);
    finishPass(*d);
    ASSERT_EQ(RecDoneWin::openWindows().size(), 1);
    EXPECT_EQ(RecDoneWin::openWindows()[0]->AftermodeStr, QStringLiteral("compLayer render part"));
    EXPECT_EQ(handedOver(), (std::pair{QStringLiteral("Set Audio Files"), QStringLiteral("Verse render")}));

    const QString written = dir.filePath(QStringLiteral("Set Audio Files/Verse render.wav"));
    write(QStringLiteral("Set Audio Files/Verse render.wav"), QByteArray(64, '\0'));
    d->renderPartFinish(New<FolderItem>(written));
    ASSERT_EQ(d->fold[0]->nParts(), 2);
    const Ref<compLayerPart> made = d->Curp();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, QStringLiteral("Verse render 1")) << "the document's part names stay unique";
    EXPECT_DOUBLE_EQ(made->lenv, 12) << "the repeats are in the audio";
    EXPECT_EQ(made->nrepeatsv, 0);
    ASSERT_EQ(made->layerCount(), 1);
    EXPECT_FALSE(d->partBeingRendered);
}

TEST_F(CompositionRender, ASavedTakeFillsTheFirstPlaceholderAndAFailedOneRemovesThemAll)
{
    const Ref<compLayer> d = New<compLayer>(1);
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("P"), 2, {"p0.wav"}));
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("Q"), 2, {"q0.wav"}));
    d->updateLists();
    // Placeholder layers as a take's start makes them: an entry of a song
    // that carries the editor's marker.
    const auto placeholder = [](std::int64_t marker, const Ref<compLayerPart>& part) {
        auto song = New<Song>();
        song->rareMade().clRecFlag = marker;
        song->path(QStringLiteral("complayer rec"));
        song->SetTitle(QStringLiteral("Recording... "));
        part->addLayerL(New<complayerLayer>(New<plit>(song), part.get()));
    };
    // Editor B's takes (marker 1) in both parts, and one of editor A's.
    placeholder(0, d->fold[0]->part[0]);
    placeholder(1, d->fold[0]->part[0]);
    placeholder(1, d->fold[0]->part[1]);

    wavEntry(QStringLiteral("take.wav"));
    d->recordLoad(item(QStringLiteral("take.wav")));
    const Ref<compLayerPart>& p = d->fold[0]->part[0];
    ASSERT_EQ(p->layerCount(), 3);
    EXPECT_EQ(p->layer[2]->item->Song()->rare().clRecFlag, -1) << "filled: no longer a placeholder";
    EXPECT_TRUE(d->isRecPlaceholder(d->fold[0]->part[1]->layer[1]));
    EXPECT_EQ(d->Curp(), p);

    d->recordLoad(nullptr);
    EXPECT_EQ(p->layerCount(), 3) << "editor A's placeholder is not this document's";
    EXPECT_EQ(d->fold[0]->part[1]->layerCount(), 1);
}

TEST_F(CompositionRender, ASubDocumentsRenderBecomesTheOneMainLayerFirstInItsPart)
{
    const Ref<compLayer> main = New<compLayer>();
    main->fold[0]->part.push_back(timedPart(main, QStringLiteral("P"), 2, {"x.wav", "m1.wav", "y.wav", "m2.wav"}));
    const Ref<compLayerPart> p = main->fold[0]->part[0];
    const QStringList names{"X", "main", "Y", "MAIN"};
    for (qsizetype k = 0; k < names.size(); ++k)
        p->layer[std::size_t(k)]->name = names[k];
    main->updateLists();
    const Ref<compLayer> sub = New<compLayer>(1);
    sub->subcomp = 1;
    wavEntry(QStringLiteral("render.wav"));

    // Not standing for a part: nothing changes.
    sub->rendersubfinish(item(QStringLiteral("render.wav")));
    EXPECT_EQ(p->layerCount(), 4);
    EXPECT_TRUE(UndoModule::undoar.empty());

    sub->subpartofmain = p;
    sub->mainclp = main;
    main->subclp = sub;
    sub->rendersubfinish(item(QStringLiteral("render.wav")));
    QStringList after;
    for (const Ref<complayerLayer>& layer : p->layer)
        after.append(layer->name);
    EXPECT_EQ(after, (QStringList{"Main", "X", "Y"})) << "every earlier \"Main\" goes, the others keep their order";
    EXPECT_TRUE(p->layer[0]->item->Song()->path().endsWith(QLatin1String("render.wav")));
    ASSERT_EQ(UndoModule::undoar.size(), 1u);
    EXPECT_EQ(UndoModule::undoar[0]->clp.get(), static_cast<UndoDocument*>(main.get())) << "the undo step is the main document's";
    EXPECT_EQ(UndoModule::undoar[0]->name, QStringLiteral("Add Layer"));
}

TEST_F(CompositionRender, AQuickRenderSavesThePartIntoItsDestinationAsItsSettingsSay)
{
    const Ref<compLayer> d = New<compLayer>();
    d->fold[0]->name = QStringLiteral("Set/1");
    d->fold[0]->part.push_back(timedPart(d, QStringLiteral("../Verse"), 2));
    d->updateLists();
    d->partBeingRendered = d->fold[0]->part[0];

    // No destination: nothing is saved.
    d->renderFinish_quickrender(nullptr);
    EXPECT_TRUE(RecDoneWin::openWindows().isEmpty());

    const struct {
        std::int64_t replace;
        std::int64_t folderName;
        bool replaces;
        std::int64_t numbers;
        QString folder;
    } cases[] = {
        {0, 0, false, 0, QStringLiteral("quick")},
        {1, 0, true, 0, QStringLiteral("quick")},
        {2, 1, false, 1, QStringLiteral("quick/Set-1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replace);
        d->clextp->quickrender_destinationf = item(QStringLiteral("quick"));
        d->clextp->quickrender_replaceifexists = c.replace;
        d->clextp->quickrender_createfoldername = c.folderName;
        d->renderFinish_quickrender(nullptr);
        ASSERT_EQ(RecDoneWin::openWindows().size(), 1);
        const Ref<recsavedialogparams> params = RecDoneWin::openWindows()[0]->params;
        ASSERT_TRUE(params);
        EXPECT_EQ(params->nam, QStringLiteral("..-Verse")) << "the part's name stays one name in the folder";
        EXPECT_EQ(params->replaceifexists, c.replaces);
        EXPECT_EQ(params->childmultiple, c.numbers);
        EXPECT_TRUE(params->closewindowonerror);
        EXPECT_EQ(params->returnto_id, QStringLiteral("quickrender"));
        EXPECT_EQ(QDir(dir.path()).relativeFilePath(params->fold->NativePath()), c.folder);
        EXPECT_TRUE(QFileInfo(dir.filePath(c.folder)).isDir());
        RecDoneWin::openWindows()[0]->Close();
    }
}

} // namespace
