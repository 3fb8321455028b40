// The silence analyzer of a composition: the values it sends to its engine
// analyzer, simplified mode, copies and the stored settings that new and
// opened documents take; its results made into parts; the run over the
// current folder, against a stand-in library that logs the calls and on the
// real engine with a tone, a silence and a tone.
#include "tests/app/composition/compositiontest.h"
#include "tests/app/composition/enginesystem.h"

#include "composition/clext.h"
#include "composition/companalyzer.h"
#include "composition/complayerprefs.h"
#include "model/decks/pplastate.h"
#include "tests/support/guiapp.h"

#include <cmath>
#include <memory>

namespace {

using namespace comptest;

// Goes to mode 0's page by index and not through CurrentParamsSub(), so it also serves an analyzer
// whose mode was changed.
Ref<UIParamList> mainPage(const Ref<companalyzer>& analyzer) { return analyzer->paramsLists.at(0)->list.at(0); }

// The setParamF calls logged, as (index, value).
std::vector<std::pair<int, double>> sentValues(const QStringList& calls)
{
    std::vector<std::pair<int, double>> out;
    for (const QString& line : calls) {
        // A logged line reads as call, analyzer handle, index and value, parted by single spaces;
        // the handle at word 1 is skipped. A line ending in "11 0" becomes (11, 0.0).
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.value(0) == QLatin1String("compAnalyzer_setParamF"))
            out.emplace_back(words.value(2).toInt(), words.value(3).toDouble());
    }
    return out;
}

// Keeps the editor's preferences of the test apart from the program's.
class PrefsHolder {
public:
    // The initializer saves the program's preferences before the body replaces them. The other
    // order would save the test's own object and lose the program's.
    PrefsHolder() : kept(complayermod::complayerprefsp) { complayermod::complayerprefsp = New<complayerprefs>(); }
    ~PrefsHolder() { complayermod::complayerprefsp = kept; }
    // A copy would write the kept preferences back a second time, at a moment of its own.
    PrefsHolder(const PrefsHolder&) = delete;
    PrefsHolder& operator=(const PrefsHolder&) = delete;

private:
    Ref<complayerprefs> kept;
};

TEST(CompositionAnalyzer, ModesNameTheirListsAndOnlyModeZeroHasAPage)
{
    const auto analyzer = New<companalyzer>();
    EXPECT_EQ(analyzer->mode, 0);
    EXPECT_FALSE(analyzer->visible);
    EXPECT_EQ(analyzer->simplifiedv, 0);
    EXPECT_EQ(analyzer->CurrentParams(), analyzer->paramsLists[0]);
    EXPECT_EQ(analyzer->CurrentParamsSub()->label, QStringLiteral("Main"));
    EXPECT_EQ(companalyzer::ModeStr(0), QStringLiteral("Silence Markers"));
    // Mode 1 has a parameter list but no name, and 7 lies past the lists; both give an empty text
    // and do not throw.
    for (std::int64_t m : {1, 7})
        EXPECT_TRUE(companalyzer::ModeStr(m).isEmpty()) << m;
    // Mode 1's list exists but holds no page, so the page comes back null. Mode 2 has no list at
    // all, and asking for it throws.
    analyzer->mode = 1;
    EXPECT_FALSE(analyzer->CurrentParamsSub());
    analyzer->mode = 2;
    EXPECT_THROW(analyzer->CurrentParams(), platform::OutOfRangeException);
}

TEST(CompositionAnalyzer, SimplifiedModeDisablesOnlyTheDerivedItems)
{
    const auto analyzer = New<companalyzer>();
    struct Case {
        std::int64_t value;
        bool derivedDisabled;
    };
    // Just the value 1 switches the mode on; 2 is stored as given but counts as off. The second 1
    // at the end checks that the items are disabled again after having been enabled.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{1, true}}) {
        analyzer->simplified(c.value);
        EXPECT_EQ(analyzer->simplifiedv, c.value);
        const Ref<UIParamList> main = mainPage(analyzer);
        // Items 2 and 5 are the derived ones. The loop runs over the whole page so that a flag set
        // on a neighbouring item would show as well.
        for (std::size_t k = 0; k < main->item.size(); ++k)
            EXPECT_EQ(main->item[k]->disabled, (k == 2 || k == 5) && c.derivedDisabled) << c.value << " item " << k;
    }
}

TEST(CompositionAnalyzer, CopiesAndTakenValuesAreIndependentOfTheirSource)
{
    const auto source = New<companalyzer>();
    source->simplified(1);
    source->visible = true;
    mainPage(source)->item[7]->valfin(3.0);
    // Duplicate and valuesFrom carry opposite halves of the simplified state. The copy keeps the
    // disabled flags and drops the mode, while the receiver below takes the mode and leaves its
    // flags alone.
    const Ref<companalyzer> copy = source->Duplicate();
    EXPECT_EQ(copy->simplifiedv, 0) << "a copy starts with simplified mode off";
    EXPECT_TRUE(copy->visible);
    EXPECT_TRUE(mainPage(copy)->item[2]->disabled) << "but keeps the disabled flags";
    EXPECT_NEAR(mainPage(copy)->item[7]->val01out(), 3.0, 1e-9);
    EXPECT_NE(mainPage(copy), mainPage(source));
    EXPECT_EQ(copy->paramsLists[0]->sliderlabelwidth, 0);

    const auto receiver = New<companalyzer>();
    receiver->valuesFrom(source);
    EXPECT_EQ(receiver->simplifiedv, 1);
    EXPECT_FALSE(mainPage(receiver)->item[2]->disabled) << "the flags follow at the panel's next load";
    EXPECT_NEAR(mainPage(receiver)->item[7]->val01out(), 3.0, 1e-9);
    // The source moves on to 5 after the transfer. The receiver still reads 3, so it took the
    // value and does not share the item.
    mainPage(source)->item[7]->valfin(5.0);
    EXPECT_NEAR(mainPage(receiver)->item[7]->val01out(), 3.0, 1e-9);
    EXPECT_THROW(receiver->valuesFrom(nullptr), platform::MissingObjectException);

    // A source that lacks the page stops with what was copied so far and
    // keeps the receiver's simplified mode.
    const auto bare = New<companalyzer>();
    // The two modes are made to differ, 1 in the source and 0 in the receiver. The receiver's 0
    // after the exception shows that the mode is assigned after the page has been copied.
    bare->paramsLists[0]->list.clear();
    bare->simplifiedv = 1;
    receiver->simplifiedv = 0;
    EXPECT_THROW(receiver->valuesFrom(bare), platform::OutOfRangeException);
    EXPECT_EQ(receiver->simplifiedv, 0);
}

class CompositionAnalyzerStored : public Fixture {
protected:
    // Built after the Fixture base and destroyed before it, so the replaced preferences are in
    // place for the whole test body.
    PrefsHolder prefs;
};

TEST_F(CompositionAnalyzerStored, NewAndOpenedDocumentsTakeTheStoredSettings)
{
    // The reference keeps the first analyzer alive until the end. Without it the copy could be
    // placed at the freed address and the comparison of pointers below would mean nothing.
    const Ref<companalyzer> stored = complayermod::complayerprefsp->companalyzerp;
    auto d = New<compLayer>();
    d->fold[0]->part.push_back(part(QStringLiteral("p"), {QStringLiteral("p.wav")}));
    // The document's own values go into its file.
    mainPage(d->clextp->companalyzerp)->item[6]->valfin(4.0);
    // The file carries 4.0 for item 6 while the preferences will hold 12.0. The opened document
    // reading 12.0 shows that the stored settings win over the file's.
    ASSERT_TRUE(d->Save(0, item(QStringLiteral("stored.zembriocomp")), nullptr));

    // The run stores a copy of its analyzer; later edits stay out of it.
    const auto run = New<companalyzer>();
    mainPage(run)->item[6]->valfin(12.0);
    run->simplifiedv = 1;
    run->storeaspreference();
    // An edit after storing. The stored 12.0 must not follow it to 20.0.
    mainPage(run)->item[6]->valfin(20.0);
    const Ref<companalyzer> kept = complayermod::complayerprefsp->companalyzerp;
    ASSERT_NE(kept, run);
    EXPECT_NE(kept, stored) << "the stored analyzer is replaced by the copy";
    EXPECT_NEAR(mainPage(kept)->item[6]->val01out(), 12.0, 1e-9);
    // The run had simplified mode on, but storing goes through a copy and a copy starts with it
    // off; new and opened documents therefore begin with 0 too.
    EXPECT_EQ(kept->simplifiedv, 0);

    struct Case {
        const char* what;
        std::function<void(compLayer&)> make;
    };
    const std::vector<Case> cases = {
        {"a new document", [](compLayer& c) { c.menunew(); }},
        {"an opened document", [this](compLayer& c) { c.Open(item(QStringLiteral("stored.zembriocomp")), nullptr, 0); }},
    };
    for (const Case& c : cases) {
        auto made = New<compLayer>(1);
        c.make(*made);
        EXPECT_NEAR(mainPage(made->clextp->companalyzerp)->item[6]->val01out(), 12.0, 1e-9) << c.what;
        EXPECT_EQ(made->clextp->companalyzerp->simplifiedv, 0) << c.what;
        // The document gets an analyzer of its own with the stored values. Sharing the stored
        // object would let edits in one document change the preferences.
        EXPECT_NE(made->clextp->companalyzerp, kept) << c.what;
    }
}

// ---- Results made into parts ---------------------------------------------------

class CompositionAnalyzerMarkers : public Fixture {
protected:
    // A document whose only folder "Folder" holds the part "Intro" with two
    // layers starting at 1.5 s and 0 s, the part analysed with the results.
    Ref<compLayer> analysed(const std::vector<std::pair<std::uint32_t, std::int64_t>>& found, double tempo = 1.0)
    {
        auto d = New<compLayer>();
        d->fold[0]->name = QStringLiteral("Folder");
        const Ref<compLayerPart> intro = part(QStringLiteral("Intro"), {QStringLiteral("i0.wav"), QStringLiteral("i1.wav")});
        intro->clp = d.get();
        // The two layers start at different times so that the test can tell a shift of both by the
        // same amount from both being set to one start.
        intro->layer[0]->item->SetStartTime(0, 1.5);
        intro->layer[1]->item->SetStartTime(0, 0.0);
        // The first layer's rate and tempo set the speed by which the length of a found stretch is
        // divided.
        const Ref<pplastate>& speed = intro->layer[0]->item->pstCreateIf();
        speed->ratev = 1.0;
        speed->tempov = tempo;
        d->fold[0]->part.push_back(intro);
        d->updateLists();
        // Part list and results are filled in by hand as a finished run would leave them, paired
        // by index, so the step that makes parts can be tested without an engine.
        const Ref<companalyzer>& analyzer = d->clextp->companalyzerp;
        analyzer->clp = d.get();
        analyzer->partlist = {intro};
        auto results = New<companalyzerresults>();
        for (const auto& [position, kind] : found)
            results->resultitem.push_back(New<companalyzerresultitem>(position, kind));
        results->thepart = intro;
        analyzer->results = {results};
        return d;
    }
};

TEST_F(CompositionAnalyzerMarkers, StretchesOfSoundBecomeNumberedPartsInTheAnalyzerFolder)
{
    struct Part {
        QString name;
        // Later is the number of seconds added to the start of both layers; lenv is the length of
        // the made part after the speed is taken into account.
        double later;
        double lenv;
    };
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint32_t, std::int64_t>> found;
        double tempo;
        std::vector<Part> made;
    };
    // Positions are samples at 44100 a second, kind 0 is sound and 1 is silence. Sound at 88200 (2
    // s) closed at 441000 (10 s) gives 8 s, and 529200 to 882000 gives 12 s to 20 s. The last pair
    // marks the end.
    const std::vector<std::pair<std::uint32_t, std::int64_t>> twoStretches = {
        {88200, 0}, {441000, 1}, {529200, 0}, {882000, 1}, {900000, 0}};
    // At twice the speed the starts stay at 2 and 12 s and just the lengths halve, 8 to 4. A
    // silence with no new sound before it measures from the last sound again, so 900000 samples
    // (about 20.41 s) from 12 s give a third part of about 8.41 s. The last result closes nothing,
    // which is why a single silence makes no part.
    const std::vector<Case> cases = {
        {"two stretches", twoStretches, 1.0, {{"Intro a001", 2.0, 8.0}, {"Intro a002", 12.0, 8.0}}},
        {"twice the speed", twoStretches, 2.0, {{"Intro a001", 2.0, 4.0}, {"Intro a002", 12.0, 4.0}}},
        {"a further silence from the same start",
         {{88200, 0}, {441000, 1}, {529200, 0}, {882000, 1}, {900000, 1}, {900001, 0}},
         1.0,
         {{"Intro a001", 2.0, 8.0}, {"Intro a002", 12.0, 8.0}, {"Intro a003", 12.0, 900000.0 / 44100 - 12.0}}},
        {"a silence first opens at the start", {{44100, 1}, {88200, 0}}, 1.0, {{"Intro a001", 0.0, 1.0}}},
        {"a sound first and the end", {{44100, 0}, {88200, 0}}, 1.0, {}},
        {"one result", {{44100, 1}}, 1.0, {}},
        // A silence at or before the sound it closes makes no part and
        // takes no number.
        {"a stretch ending at its start",
         {{88200, 0}, {88200, 1}, {132300, 0}, {176400, 1}, {200000, 0}},
         1.0,
         {{"Intro a001", 3.0, 1.0}}},
    };
    for (const Case& c : cases) {
        const Ref<compLayer> d = analysed(c.found, c.tempo);
        // Runs the finishing step alone. The new folder is added even when no stretch is found, as
        // the rows with an empty list of parts require.
        d->clextp->companalyzerp->process_resultsfinish_silencemarkers();
        ASSERT_EQ(d->nfolds(), 2) << c.what;
        const Ref<clFolder>& made = d->fold[1];
        EXPECT_EQ(made->name, QStringLiteral("Folder_analyzer")) << c.what;
        EXPECT_EQ(d->CurFold(), made) << c.what << ": the last folder row is current";
        EXPECT_EQ(d->fold[0]->part.size(), 1u) << c.what << ": the analysed part stays";
        ASSERT_EQ(made->part.size(), c.made.size()) << c.what;
        for (std::size_t i = 0; i < c.made.size(); ++i) {
            const Ref<compLayerPart>& p = made->part[i];
            EXPECT_EQ(p->name, c.made[i].name) << c.what;
            EXPECT_NEAR(p->lenv, c.made[i].lenv, 1e-9) << c.what << " " << i;
            ASSERT_EQ(p->layer.size(), 2u) << c.what;
            // For the first row the layers that began at 1.5 and 0 s must now begin at 3.5 and 2
            // s.
            EXPECT_NEAR(p->layer[0]->item->StartTime(0, false), 1.5 + c.made[i].later, 1e-9) << c.what << " " << i;
            EXPECT_NEAR(p->layer[1]->item->StartTime(0, false), c.made[i].later, 1e-9) << c.what << " " << i;
            EXPECT_NE(p, d->fold[0]->part[0]);
        }
        // The made parts have layer items of their own; shifting them must leave the analysed
        // part's start at 1.5 s.
        EXPECT_NEAR(d->fold[0]->part[0]->layer[0]->item->StartTime(0, false), 1.5, 1e-9) << c.what;
    }
}

// ---- The run, against the logging stand-in ------------------------------------

class CompositionAnalyzerRun : public Fixture {
protected:
    void TearDown() override
    {
        // The script is held by the engine library and not by the fixture, so it is cleared here,
        // before the base class takes its things down.
        script(0, {});
        Fixture::TearDown();
    }
    // What every part's pass ends with, and the part handle that fails.
    static void script(std::uintptr_t failing, const std::vector<unsigned>& pairs)
    {
        // The function is found by name, so the signature written here has to match the library's
        // by hand. The count is in pairs: six numbers are passed as 3.
        platform::engineLibrary().function<void (*)(std::uintptr_t, const unsigned*, int)>("recordingengine_analysis")(
            failing, pairs.data(), int(pairs.size() / 2));
    }
    // A document in the engine with the parts A, B and C in "Folder", in
    // play mode 1.
    Ref<compLayer> document(int parts = 3)
    {
        auto d = New<compLayer>(1);
        d->fold[0]->name = QStringLiteral("Folder");
        for (int i = 0; i < parts; ++i) {
            auto p = New<compLayerPart>();
            p->name = QString(QLatin1Char(char('A' + i)));
            p->clp = d.get();
            d->fold[0]->part.push_back(p);
        }
        d->updateLists();
        // Sends the parts to the engine, which gives them the handles in xh[0] that the tests
        // compare and that script() needs to make a part fail.
        d->cp_updateLayers(0);
        // Sets the field directly; the tests check that a run ends with the mode it found here.
        d->playmodev = 1;
        d->clextp->companalyzerp->clp = d.get();
        return d;
    }
    // The live-output settings sent, in order.
    static QStringList outputSwitches(const QStringList& calls)
    {
        QStringList out;
        for (const QString& line : calls)
            if (line.startsWith(QLatin1String("compLayer_setint 24 ")))
                out << line;
        return out;
    }
    // Bound before the preferences make their analyzer.
    BoundEngine bound{ZEMBRIO_RECORDING_ENGINE_BIN};
    // Members are destroyed in reverse order, so the program's preferences are back before the
    // engine binding goes.
    PrefsHolder prefs;
};

TEST_F(CompositionAnalyzerRun, ParamsinSendsEveryItemInOrderAndMinusOneForTheDerivedOnesWhenSimplified)
{
    const auto analyzer = New<companalyzer>();
    ASSERT_TRUE(analyzer->cpp);
    // The values of a new analyzer's items 0 to 11, in page order; the position in this list is
    // also the index sent to the engine.
    const std::vector<double> values = {0.1, 0.05, 0.1, 0.2, 0.8, 0.1, 0.5, 10.0, 240.0, 0.0, 1.0, 0.0};
    struct Case {
        std::int64_t simplified;
        bool derived;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        analyzer->simplified(c.simplified);
        // Reading the log also empties it. This call throws away what came before, so that the
        // next one returns just what paramsin sent.
        recordedCalls();
        analyzer->paramsin();
        const std::vector<std::pair<int, double>> sent = sentValues(recordedCalls());
        ASSERT_EQ(sent.size(), values.size()) << c.simplified;
        for (std::size_t k = 0; k < values.size(); ++k) {
            EXPECT_EQ(sent[k].first, int(k));
            // With simplified mode at 1, items 2 and 5 go out as -1 in place of their 0.1; at 2
            // the page's own values are sent.
            const double expected = c.derived && (k == 2 || k == 5) ? -1.0 : values[k];
            EXPECT_NEAR(sent[k].second, expected, 1e-6) << c.simplified << " item " << k;
        }
    }
    // Mode 0's page goes whatever the mode.
    analyzer->mode = 1;
    recordedCalls();
    analyzer->paramsin();
    EXPECT_EQ(sentValues(recordedCalls()).size(), values.size());
}

TEST_F(CompositionAnalyzerRun, ARunAnalysesThePartsInRowOrderAndGivesOutputAndPlayModeBack)
{
    const Ref<compLayer> d = document();
    const Ref<companalyzer>& analyzer = d->clextp->companalyzerp;
    // Sound at 1 s, silence at 2 s, the end.
    script(0, {44100, 0, 88200, 1, 132300, 0});
    recordedCalls();
    analyzer->process(0);
    const QStringList calls = recordedCalls();
    // The setting goes to 1 for the run and back to 0 after it, one pair for all three parts and
    // not one for each.
    EXPECT_EQ(outputSwitches(calls), (QStringList{"compLayer_setint 24 0 0 1", "compLayer_setint 24 0 0 0"}));
    EXPECT_EQ(d->playmode(), 1);
    ASSERT_EQ(analyzer->partlist.size(), 3u);
    ASSERT_EQ(analyzer->results.size(), 3u);
    QStringList passes;
    // Dropping the first word leaves the part handle, which is compared as decimal text with the
    // handles of the folder's parts. Equal lists prove both the order and that no part is passed
    // twice.
    for (const QString& line : calls)
        if (line.startsWith(QLatin1String("compAnalyzer_inputClPart_reset")))
            passes << line.section(QLatin1Char(' '), 1);
    QStringList handles;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(analyzer->partlist[i], d->fold[0]->part[i]);
        EXPECT_EQ(analyzer->results[i]->thepart, analyzer->partlist[i]);
        EXPECT_EQ(analyzer->results[i]->Count(), 3);
        handles << QString::number(reinterpret_cast<std::uintptr_t>(d->fold[0]->part[i]->xh[0]));
    }
    EXPECT_EQ(passes, handles);
    // The second result of the second part, to show that position and kind arrive unmixed from the
    // scripted pairs.
    EXPECT_EQ(analyzer->results[1]->resultitem[1]->positionsamples, 88200u);
    EXPECT_EQ(analyzer->results[1]->resultitem[1]->type, 1);
    // Item 11 is the last of the twelve values, so finding it before the reset means that the
    // values before it went earlier too.
    EXPECT_LT(calls.indexOf(QStringLiteral("compAnalyzer_setParamF ") +
                            QString::number(reinterpret_cast<std::uintptr_t>(analyzer->cpp)) + QStringLiteral(" 11 0")),
              calls.indexOf(QStringLiteral("compAnalyzer_reset ") +
                            QString::number(reinterpret_cast<std::uintptr_t>(analyzer->cpp))))
        << "the values go before the reset";

    ASSERT_EQ(d->nfolds(), 2);
    EXPECT_EQ(d->fold[1]->name, QStringLiteral("Folder_analyzer"));
    QStringList names;
    for (const Ref<compLayerPart>& p : d->fold[1]->part)
        names << p->name;
    // The script has one stretch, from 1 s to 2 s, so each part yields one new part, and the
    // numbering starts again at a001 for each source part.
    EXPECT_EQ(names, (QStringList{"A a001", "B a001", "C a001"}));
    ASSERT_TRUE(complayermod::complayerprefsp->companalyzerp);
    EXPECT_NE(complayermod::complayerprefsp->companalyzerp, analyzer) << "the run stored a copy";
}

TEST_F(CompositionAnalyzerRun, AFailureInTheSecondPartStillGivesOutputAndPlayModeBack)
{
    // The play modes differ so that the check below cannot pass on a fixed mode written back at
    // the end.
    for (std::int64_t mode : {0, 2}) {
        const Ref<compLayer> d = document();
        d->playmodev = mode;
        // Part B fails, so the run has already begun and finished a part when the exception leaves
        // it.
        script(reinterpret_cast<std::uintptr_t>(d->fold[0]->part[1]->xh[0]), {44100, 0, 88200, 1, 132300, 0});
        recordedCalls();
        EXPECT_THROW(d->clextp->companalyzerp->process(0), platform::RuntimeException) << mode;
        const QStringList switches = outputSwitches(recordedCalls());
        ASSERT_FALSE(switches.isEmpty());
        // The last switch is the one that counts: the exception must not leave the live-output
        // setting at 1.
        EXPECT_EQ(switches.back(), QStringLiteral("compLayer_setint 24 0 0 0")) << mode;
        EXPECT_EQ(d->playmode(), mode);
        EXPECT_EQ(d->nfolds(), 1) << "no parts were made";
    }
}

TEST_F(CompositionAnalyzerRun, AnEmptyFolderStillGetsItsEmptyAnalyzerFolder)
{
    const Ref<compLayer> d = document(0);
    recordedCalls();
    d->clextp->companalyzerp->process(0);
    EXPECT_TRUE(d->clextp->companalyzerp->partlist.empty());
    EXPECT_TRUE(d->clextp->companalyzerp->results.empty());
    ASSERT_EQ(d->nfolds(), 2);
    EXPECT_EQ(d->fold[1]->name, QStringLiteral("Folder_analyzer"));
    EXPECT_TRUE(d->fold[1]->part.empty());
    // The setting is switched on and off again even though no part is passed between the two.
    EXPECT_EQ(outputSwitches(recordedCalls()).size(), 2);
}

// ---- The run on the real engine -----------------------------------------------

class CompositionAnalyzerEngine : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The engine starts after the base fixture is ready and is released before the base is
        // torn down.
        engine = std::make_unique<EngineSystem>();
    }
    void TearDown() override
    {
        engine.reset();
        Fixture::TearDown();
    }
    // A WAV of a 440 Hz tone for 2 s, silence for 2 s and the tone again
    // for 2 s, at the output rate, as an entry.
    Ref<plit> toneSilenceTone(const QString& name) const
    {
        const QString path = dir.filePath(name);
        const auto rate = std::uint32_t(amo::OutputSampleRate);
        // Six seconds of frames, with the same sample on both channels. At 44100 a second the tone
        // fills frames 0 to 88199 and 176400 to 264599. The peak of 16000 stays within the 16-bit
        // range, so the cast loses nothing but the fraction.
        writeWave16(path.toStdString(), 6 * rate, rate, [rate](std::uint32_t i) {
            const bool sound = i < 2 * rate || i >= 4 * rate;
            const auto s = sound ? std::int16_t(16000 * std::sin(2 * M_PI * 440 * double(i) / rate)) : std::int16_t(0);
            return std::pair{s, s};
        });
        return entryOn(path);
    }
    std::unique_ptr<EngineSystem> engine;
    PrefsHolder prefs;
};

TEST_F(CompositionAnalyzerEngine, ToneSilenceToneBecomesTwoPartsOfTwoSeconds)
{
    const Ref<compLayer> d = New<compLayer>();
    // The document needs a real engine object; without its handle the test stops here.
    ASSERT_TRUE(d->xh);
    auto intro = New<compLayerPart>();
    intro->name = QStringLiteral("Intro");
    intro->clp = d.get();
    intro->addLayer(toneSilenceTone(QStringLiteral("tst.wav")));
    // A quarter second after the file, shorter than the shortest silence:
    // the pass's closing silence result closes the second tone there. (A
    // part ending in the tone would be closed by a repeat of the first
    // silence, before the second tone starts, and a longer silence would
    // be reported twice.)
    intro->lenv = 6.25;
    d->fold[0]->part.push_back(intro);
    d->updateLists();
    d->list(0)->listn(0, true);
    d->cp_updateLayers(0);
    d->playmode(1);
    // The layer's file decodes in the background, as after opening.
    const Ref<clStreamInfo> stream = intro->layer[0]->item->pst()->clstreaminfop;
    ASSERT_TRUE(stream);
    // The analysis reads the decoded sound, so the test waits until the conversion is complete,
    // for at most ten seconds.
    ASSERT_TRUE(guitest::waitUntil([&] { return stream->convprog() >= 1.0; }, 10000));

    const Ref<companalyzer>& analyzer = d->clextp->companalyzerp;
    analyzer->clp = d.get();
    ASSERT_TRUE(analyzer->cpp);
    const Ref<UIParamList> main = mainPage(analyzer);
    // Short averages and lengths: both tones count.
    main->item[0]->valfin(0.01);
    main->item[1]->valfin(0.02);
    main->item[3]->valfin(0.05);
    main->item[4]->valfin(0.05);
    main->item[6]->valfin(0.5);
    main->item[7]->valfin(0.5);
    // Items 2 and 5 were left out above because simplified mode sends -1 for them. It has to be
    // switched on before process sends the values.
    analyzer->simplified(1);
    analyzer->process(0);

    EXPECT_EQ(d->playmode(), 1);
    ASSERT_EQ(d->nfolds(), 2);
    EXPECT_EQ(d->fold[1]->name, QStringLiteral("Folder_analyzer"));
    ASSERT_EQ(d->fold[1]->part.size(), 2u);
    // The second tone begins after 2 s of tone and 2 s of silence, at 4 s. The edges are found
    // from averages over short windows, hence the tolerance of 0.1 s here in place of the 1e-9
    // used with scripted results.
    const double starts[] = {0.0, 4.0};
    for (std::size_t i = 0; i < 2; ++i) {
        const Ref<compLayerPart>& p = d->fold[1]->part[i];
        EXPECT_EQ(p->name, QStringLiteral("Intro a00%1").arg(i + 1));
        EXPECT_NEAR(p->lenv, 2.0, 0.1) << i;
        EXPECT_NEAR(p->layer.at(0)->item->StartTime(0, false), starts[i], 0.1) << i;
    }
    // The run's result is not just a change to the document: the new part has an engine handle as
    // well.
    EXPECT_TRUE(d->fold[1]->part[1]->xh[0]) << "the new parts reached the engine";
}

} // namespace
