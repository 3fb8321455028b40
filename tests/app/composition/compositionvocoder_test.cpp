// The parameter model of the composition's panels, the vocoder's tables and
// its two engine vocoders: what update sends and attaches (a recording
// stand-in library logs it), copies, and taking the vocoders off a part's
// engine pair before the part or the vocoder goes.
#include "compositiontest.h"

#include "composition/companalyzer.h"
#include "composition/compvoc.h"
#include "composition/newfeatures.h"
#include "model/bridge/amo.h"
#include "composition/uiparams.h"

#include <cstdint>

namespace {

using namespace comptest;

// The value is stored as given, as the slider's 0 to 1 position, and is not converted into the
// range. With the default range of 0 to 1, position and shown value are the same number.
Ref<UIParamItem> sliderItem(double valf, double minf = 0, double maxf = 1)
{
    auto made = New<UIParamItem>();
    made->valf = valf;
    made->minf = minf;
    made->maxf = maxf;
    return made;
}

// A page of sliders at the values, optionally in a group.
Ref<UIParamList> pageOf(std::initializer_list<double> values, const QString& group = {})
{
    auto page = New<UIParamList>();
    // The group key decides which pages a group copy reaches. The empty default leaves the page
    // outside such copies.
    page->id_add = group;
    for (double v : values)
        page->add(sliderItem(v));
    return page;
}

// Reads the raw positions rather than the converted values, so pages compare the same whatever
// range their sliders have.
std::vector<double> valuesOf(const Ref<UIParamList>& page)
{
    std::vector<double> out;
    for (const Ref<UIParamItem>& each : page->item)
        out.push_back(each->valf);
    return out;
}

TEST(CompositionParams, ValuesConvertLinearlyBetweenPositionAndRange)
{
    const Ref<UIParamItem> wide = sliderItem(0, 20, 20000);
    // 20 is the bottom of the range, so its position is (20 - 20) / 19980 = 0.
    wide->valfin(20);
    EXPECT_DOUBLE_EQ(wide->valf, 0);
    wide->valf = 0.5;
    // Halfway is 20 + 0.5 * 19980 = 10010.
    EXPECT_DOUBLE_EQ(wide->val01out(), 10010);
    // No clamping: a value outside the range maps back to itself.
    wide->valfin(40000);
    // The position is (40000 - 20) / 19980, about 2.001, and converting it back gives 40000 again.
    EXPECT_GT(wide->valf, 1);
    EXPECT_DOUBLE_EQ(wide->val01out(), 40000);
}

TEST(CompositionParams, DuplicatesCopyValuesButNotExclusivityOrClipboard)
{
    auto box = New<UIParamItem>();
    box->type = 1;
    box->label = QStringLiteral("Solo");
    box->vali = 1;
    box->valf = 0.3;
    box->minf = 2;
    box->maxf = 4;
    box->disabled = true;
    box->grouping = 1199;
    box->rightclickalter = true;
    const Ref<UIParamItem> copy = box->Duplicate();
    // The exclusive-box flag is the one thing set above that the copy must not take over. The
    // eight fields compared next, the grouping among them, must all arrive unchanged.
    EXPECT_FALSE(copy->rightclickalter);
    EXPECT_EQ(std::tuple(copy->type, copy->label, copy->vali, copy->valf, copy->minf, copy->maxf, copy->disabled,
                         copy->grouping),
              std::tuple(box->type, box->label, box->vali, box->valf, box->minf, box->maxf, box->disabled, box->grouping));

    auto multi = New<UIparamMultiList>();
    multi->label = QStringLiteral("Mode");
    multi->add(pageOf({0.1, 0.2}, QStringLiteral("g")));
    multi->add(pageOf({0.7}));
    multi->listn = 1;
    multi->sliderlabelwidth = 112;
    // Filling the clipboard first gives the check that the twin's clipboard is empty something to
    // prove.
    multi->Copy();
    const Ref<UIparamMultiList> twin = multi->Duplicate();
    EXPECT_EQ(twin->label, QStringLiteral("Mode"));
    EXPECT_EQ(twin->listn, 1);
    EXPECT_EQ(valuesOf(twin->list[0]), (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(twin->list[0]->id_add, QStringLiteral("g"));
    // The pages are new objects with equal content, so editing the twin cannot change the
    // original.
    EXPECT_NE(twin->list[0], multi->list[0]);
    EXPECT_FALSE(twin->copied);
    // The label width falls back to 0 in a duplicate, while the label and the current page number
    // are carried over.
    EXPECT_EQ(twin->sliderlabelwidth, 0);
}

TEST(CompositionParams, PastingCopiesTheCommonPositionsOnly)
{
    const Ref<UIParamList> small = pageOf({0.1, 0.2, 0.3});
    small->item[1]->vali = 1;
    const Ref<UIParamList> large = pageOf({0.9, 0.9, 0.9, 0.9, 0.9});
    large->item[1]->label = QStringLiteral("kept");
    large->item[1]->maxf = 5;
    // Three items meet five: positions 0 to 2 take the pasted values, and positions 3 and 4 keep
    // their 0.9.
    large->pastefrom(*small);
    EXPECT_EQ(valuesOf(large), (std::vector<double>{0.1, 0.2, 0.3, 0.9, 0.9}));
    // Paste takes over the integer and the position, but the label and the range stay the
    // target's. Position 0.2 pasted into this 0 to 5 slider therefore stands for the value 1.
    EXPECT_EQ(large->item[1]->vali, 1);
    EXPECT_EQ(large->item[1]->label, QStringLiteral("kept"));
    EXPECT_EQ(large->item[1]->maxf, 5);

    // Paste before any copy, and a multi-list without pages, change nothing.
    auto multi = New<UIparamMultiList>();
    // With no pages there is no current page, so all three calls must cope with a null page and
    // leave the clipboard empty.
    multi->Copy();
    multi->Paste();
    multi->copymultiplerightclick();
    EXPECT_FALSE(multi->CurrentSubParams());
    EXPECT_FALSE(multi->copied);
    multi->add(large);
    // Now there is a page to paste into, but the clipboard is still empty, so the values from the
    // earlier paste must survive.
    multi->Paste();
    EXPECT_EQ(valuesOf(large), (std::vector<double>{0.1, 0.2, 0.3, 0.9, 0.9}));
}

TEST(CompositionParams, GroupCopyReachesThePagesWithTheSameKeyOnly)
{
    struct Case {
        const char* what;
        std::int64_t current;
        // The values of each page after the copy, outer index by page. In the first case page 1 is
        // the source with 0.5; pages 1, 2 and 4 share the key "freq" and end at 0.5, while page 0
        // without a key and page 3 with "ps" keep 0 and 3.
        std::vector<std::vector<double>> after;
    };
    const std::vector<Case> cases = {
        {"a grouped page", 1, {{0}, {0.5}, {0.5}, {3}, {0.5}}},
        {"a page without key", 0, {{0}, {1}, {2}, {3}, {4}}},
    };
    for (const Case& c : cases) {
        // Each case builds its own list, because the copy overwrites pages and would spoil the
        // next case.
        auto multi = New<UIparamMultiList>();
        multi->add(pageOf({0}));
        multi->add(pageOf({1}, QStringLiteral("freq")));
        multi->add(pageOf({2}, QStringLiteral("freq")));
        multi->add(pageOf({3}, QStringLiteral("ps")));
        multi->add(pageOf({4}, QStringLiteral("freq")));
        // The source page is changed to 0.5, a value that no page starts with, so each page that
        // received the copy can be recognised. The second case leaves it at 1.
        multi->list[1]->item[0]->valf = c.current == 1 ? 0.5 : 1;
        multi->listn = c.current;
        multi->copymultiplerightclick();
        ASSERT_TRUE(multi->copied) << c.what;
        // The clipboard holds a separate page, so editing the source later does not change what a
        // paste would bring.
        EXPECT_NE(multi->copied, multi->list[std::size_t(c.current)]) << c.what;
        std::vector<std::vector<double>> got;
        for (const Ref<UIParamList>& page : multi->list)
            got.push_back(valuesOf(page));
        EXPECT_EQ(got, c.after) << c.what;
    }
}

// ---- The vocoder's tables ---------------------------------------------------

QStringList pageLabels(const Ref<UIparamMultiList>& multi)
{
    QStringList out;
    for (const Ref<UIParamList>& page : multi->list)
        out << page->label;
    return out;
}

TEST(CompositionVocoder, TablesHoldTheModesPagesAndDefaults)
{
    const auto v = New<compvoc>();
    // There are three lists for two named modes. The third has neither label nor pages, which lets
    // mode 2 be selected with no parameters to send.
    ASSERT_EQ(v->paramsLists.size(), 3u);
    EXPECT_EQ(v->paramsLists[0]->label, QStringLiteral("MBEnvelope"));
    EXPECT_EQ(v->paramsLists[1]->label, QStringLiteral("Multiply"));
    EXPECT_TRUE(v->paramsLists[2]->label.isEmpty());
    EXPECT_TRUE(v->paramsLists[2]->list.empty());
    // Mode 2 is the blank list, and -1 and 7 lie outside the table. All of them must give an empty
    // name rather than fail.
    for (std::int64_t m : {2, -1, 7})
        EXPECT_TRUE(compvoc::ModeStr(m).isEmpty()) << m;
    EXPECT_EQ(v->mode, 0);
    EXPECT_FALSE(v->enabled);
    EXPECT_FALSE(v->visible);
    // The mode selects the list, and the list's own page number selects the page, so a fresh
    // vocoder stands on the first page of the first list.
    EXPECT_EQ(v->CurrentParams(), v->paramsLists[0]);
    EXPECT_EQ(v->CurrentParamsSub(), v->paramsLists[0]->list[0]);

    const Ref<UIparamMultiList>& envelope = v->paramsLists[0];
    EXPECT_EQ(pageLabels(envelope), (QStringList{"Main", "Freq1", "Freq2", "Freq3", "Freq4", "Pitch Shift 1",
                                                 "Pitch Shift 2", "Pitch Shift 3", "Pitch Shift 4"}));
    const Ref<UIParamList>& main = envelope->list[0];
    ASSERT_EQ(main->Count(), 9);
    EXPECT_EQ(valuesOf(main), (std::vector<double>{0, 0, 1, 0, 0, 0, 0.2, 0, 0}));
    EXPECT_EQ(main->item[4]->label, QStringLiteral("---"));
    EXPECT_EQ(main->item[5]->label, QStringLiteral("-----"));
    EXPECT_EQ(main->item[6]->label, QStringLiteral("Gain 10x"));
    // Check boxes keep their state in the integer. These two are on although their float is 0,
    // which is why the value list above ends in two zeros.
    for (std::size_t k : {7u, 8u}) {
        EXPECT_EQ(main->item[k]->type, 1);
        EXPECT_EQ(main->item[k]->vali, 1);
    }
    // Adds up the items of all pages: 9 on the main page, 4 * 13 on the bands and 4 * 31 on the
    // pitch shifts make 185. The update test relies on the same number for its count of calls.
    std::size_t items = 0;
    for (std::size_t j = 0; j < envelope->list.size(); ++j) {
        const Ref<UIParamList>& page = envelope->list[j];
        items += page->item.size();
        // Page 0 has no key, pages 1 to 4 are the bands and pages 5 to 8 the pitch shifts. The two
        // keys keep a group copy within its own four pages.
        const bool band = j >= 1 && j <= 4;
        const bool shift = j >= 5;
        EXPECT_EQ(page->id_add, band ? QStringLiteral("freq") : shift ? QStringLiteral("ps") : QString()) << j;
        if (band) {
            ASSERT_EQ(page->Count(), 13);
            EXPECT_EQ(page->item[0]->label, QStringLiteral("Frequency"));
            EXPECT_DOUBLE_EQ(page->item[0]->valf, 0.25);
            EXPECT_EQ(page->item[3]->label, QStringLiteral("Solo"));
            // This flag marks the box as exclusive across the bands; the solo test below shows its
            // effect.
            EXPECT_TRUE(page->item[3]->rightclickalter);
            EXPECT_EQ(page->item[3]->vali, 0);
        }
        if (shift) {
            ASSERT_EQ(page->Count(), 31);
            EXPECT_EQ(valuesOf(page), valuesOf(envelope->list[5])) << "the pitch-shift pages start alike";
            EXPECT_EQ(page->item[30]->label, QStringLiteral("Swa Max Rate"));
        }
    }
    EXPECT_EQ(items, 185u);
    ASSERT_EQ(v->paramsLists[1]->list.size(), 1u);
    EXPECT_EQ(v->paramsLists[1]->list[0]->label, QStringLiteral("--"));
    EXPECT_EQ(valuesOf(v->paramsLists[1]->list[0]), (std::vector<double>{0, 0, 0}));
}

TEST(CompositionVocoder, SoloIsExclusiveAndBandValuesCopyToTheBands)
{
    const auto v = New<compvoc>();
    const Ref<UIparamMultiList>& envelope = v->paramsLists[0];
    // Turns on item 3 of the pages whatever it means there, so the test can tell which boxes the
    // clearing reaches. The main and pitch-shift pages have other settings at that position.
    for (std::size_t j = 0; j < envelope->list.size(); ++j)
        if (envelope->list[j]->Count() > 3)
            envelope->list[j]->item[3]->vali = 1;
    // The panel's right-click on Freq3's "Solo".
    envelope->listn = 3;
    envelope->ClearIntValuesRightclick(envelope->CurrentSubParams(), 3);
    // The clicked box is set after the clearing, so it ends up on whether or not the clearing
    // touched its own page.
    envelope->CurrentSubParams()->item[3]->vali = 1;
    for (std::size_t j = 1; j <= 4; ++j)
        EXPECT_EQ(envelope->list[j]->item[3]->vali, j == 3 ? 1 : 0) << j;
    EXPECT_EQ(envelope->list[0]->item[3]->vali, 1) << "Wet B is no exclusive box";
    EXPECT_EQ(envelope->list[5]->item[3]->vali, 1) << "nor is Ampli Below";

    // Copies from Freq2, so the 0.75 must reach the bands before it in the list as well as those
    // after it.
    envelope->listn = 2;
    envelope->CurrentSubParams()->item[0]->valf = 0.75;
    envelope->copymultiplerightclick();
    for (std::size_t j = 1; j <= 4; ++j)
        EXPECT_DOUBLE_EQ(envelope->list[j]->item[0]->valf, 0.75) << j;
    // Pitch Shift 1 has the key "ps" and keeps its start value of 1.0.
    EXPECT_DOUBLE_EQ(envelope->list[5]->item[0]->valf, 1.0);
}

TEST(CompositionAnalyzer, TheTableHoldsTwelveItemsWithTheirRangesAndStartValues)
{
    const auto analyzer = New<companalyzer>();
    ASSERT_EQ(analyzer->paramsLists.size(), 2u);
    EXPECT_EQ(analyzer->paramsLists[0]->label, QStringLiteral("Silence Markers"));
    EXPECT_EQ(analyzer->paramsLists[0]->sliderlabelwidth, 112);
    EXPECT_TRUE(analyzer->paramsLists[1]->list.empty());
    const Ref<UIParamList> main = analyzer->paramsLists[0]->list.at(0);
    struct Row {
        const char* label;
        // The value in the slider's own range, as val01out gives it.
        double shown;
        // The 0 to 1 position behind the shown value. It differs from the shown value where the
        // range is not 0 to 1, so checking both pins down the range as well as the start value.
        double held;
        std::int64_t grouping;
    };
    // The held column is worked out from the range. "Min Length Secs" runs from 0.025 to 240, so
    // 10 seconds lie at 9.975 / 239.975, about 0.0416. "Min Silence Secs" starts at 0 and ends at
    // 30, so 0.5 lies at about 0.0167.
    const std::vector<Row> rows = {
        {"Peak - Average", 0.1, 0.1, 0},
        {"< Threshold is Silence", 0.05, 0.05, 0},
        {"> Thresh Silence Reset", 0.1, 0.1, 1199},
        {"> Threshold Resume", 0.2, 0.2, 0},
        {"Pre Resume Secs", 0.8, 0.16, 0},
        {"> Pre Resume Thresh", 0.1, 0.1, 1199},
        {"Min Silence Secs", 0.5, 0.5 / 30, 0},
        {"Min Length Secs", 10.0, (10.0 - 0.025) / (240 - 0.025), 0},
        {"Max Length Secs", 240.0, 1.0, 0},
        {"Max Length Minutes", 0.0, 0.0, 0},
        {"Max Wait Secs", 1.0, 1.0 / 60, 0},
        {"Shift Pos Back Secs", 0.0, 0.0, 0},
    };
    ASSERT_EQ(main->Count(), std::int64_t(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Ref<UIParamItem>& entry = main->item[k];
        EXPECT_EQ(entry->label, QString::fromUtf8(rows[k].label)) << k;
        // Converting between position and range rounds, so the comparison allows a tiny difference
        // instead of asking for equality.
        EXPECT_NEAR(entry->val01out(), rows[k].shown, 1e-12) << rows[k].label;
        EXPECT_NEAR(entry->valf, rows[k].held, 1e-12) << rows[k].label;
        EXPECT_EQ(entry->grouping, rows[k].grouping) << rows[k].label;
    }
}

// ---- The engine vocoders ----------------------------------------------------

class CompositionVocoderEngine : public Fixture {};

int vocodersAlive()
{
    return platform::engineLibrary().function<int (*)()>("recordingengine_vocoders")();
}

// The logged calls whose name starts with the prefix.
QStringList callsStarting(const QStringList& calls, const QString& prefix)
{
    QStringList out;
    // Keeps the order of the log, so a result can be compared with an expected sequence of calls.
    for (const QString& line : calls)
        if (line.startsWith(prefix))
            out << line;
    return out;
}

TEST_F(CompositionVocoderEngine, UpdateSendsTheCurrentModeToBothVocodersInOrder)
{
    // Declared first so that it is destroyed last: the vocoders made below call into this library
    // when they are deleted.
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    // The counter belongs to the library and may not stand at zero here, so the test compares
    // against this starting number.
    const int before = vocodersAlive();
    {
        const auto v = New<compvoc>();
        ASSERT_TRUE(v->cpp[0] && v->cpp[1]);
        EXPECT_NE(v->cpp[0], v->cpp[1]);
        EXPECT_EQ(vocodersAlive(), before + 2);
        // The handles are numbers from 7000001 on, which a double holds exactly. Going through it
        // gives the same digits that the log writes.
        const auto a = double(reinterpret_cast<std::uintptr_t>(v->cpp[0]));
        const auto b = double(reinterpret_cast<std::uintptr_t>(v->cpp[1]));

        struct Case {
            std::int64_t mode;
            bool enabled;
            // Calls for one vocoder: each item is sent twice, once as float and once as integer.
            // The 185 items of mode 0 make 370 calls, the 3 items of mode 1 make 6, and the blank
            // mode 2 makes none.
            int paramCalls;
        };
        for (const Case& c : {Case{0, false, 185 * 2}, Case{1, true, 3 * 2}, Case{2, true, 0}}) {
            v->mode = c.mode;
            v->enabled = c.enabled;
            // Reading the log also empties it, so this call throws away what came before and the
            // next read sees the update alone.
            recordedCalls();
            v->update(nullptr);
            const QStringList calls = recordedCalls();
            // Each vocoder gets its parameters plus one mode and one enabled call. Mode 0 gives 2
            // * (370 + 2) = 744 lines, mode 1 gives 16 and mode 2 gives 4.
            ASSERT_EQ(calls.size(), 2 * (c.paramCalls + 2)) << c.mode;
            const int half = c.paramCalls + 2;
            for (int i = 0; i < 2; ++i) {
                const QString handle = QString::number(std::uintmax_t(i == 0 ? a : b));
                // Each vocoder's block opens with the mode and closes with the enabled state, so
                // its parameters are in place before it is switched on. The last 0 is a filler the
                // log writes for calls without a further value.
                EXPECT_EQ(calls[i * half], QStringLiteral("compVocoder_setMode %1 %2 0").arg(handle).arg(c.mode));
                EXPECT_EQ(calls[i * half + half - 1],
                          QStringLiteral("compVocoder_setEnabled %1 %2 0").arg(handle).arg(c.enabled ? 1 : 0));
            }
            // Without a part there is nothing to attach to, so update sends the settings and
            // leaves the attachment alone.
            EXPECT_TRUE(callsStarting(calls, QStringLiteral("clPart_setcompVocoder")).isEmpty());
        }

        // Mode 1 sends (0, 0) to (0, 2), each as float and integer.
        v->mode = 1;
        v->paramsLists[1]->list[0]->item[1]->valf = 0.2;
        recordedCalls();
        v->update(nullptr);
        const QStringList calls = recordedCalls();
        const QString ha = QString::number(std::uintmax_t(a));
        EXPECT_EQ(calls.mid(1, 6),
                  (QStringList{"compVocoder_setParamF " + ha + " 0 0 0", "compVocoder_setParamI " + ha + " 0 0 0",
                               "compVocoder_setParamF " + ha + " 0 1 " + QString::number(double(0.2f), 'g', 15),
                               "compVocoder_setParamI " + ha + " 0 1 0", "compVocoder_setParamF " + ha + " 0 2 0",
                               "compVocoder_setParamI " + ha + " 0 2 0"}));

        // A check box that is on goes as integer 1, its float beside it;
        // the last page's last item is (8, 30).
        v->mode = 0;
        recordedCalls();
        v->update(nullptr);
        const QStringList envelope = recordedCalls();
        EXPECT_TRUE(envelope.contains("compVocoder_setParamI " + ha + " 0 7 1"));
        EXPECT_TRUE(envelope.contains("compVocoder_setParamF " + ha + " 0 7 0"));
        // The first number is the page and the second the item on it, so page 8, the last pitch
        // shift with 31 items, ends at item 30.
        EXPECT_TRUE(envelope.contains("compVocoder_setParamF " + ha + " 8 30 " + QString::number(double(0.4f), 'g', 15)));
    }
    // Checked outside the block, because the engine vocoders go only when the last reference to
    // their owner does.
    EXPECT_EQ(vocodersAlive(), before) << "both engine vocoders deleted";
}

TEST_F(CompositionVocoderEngine, APartAttachesOnceUnderTheLockAndDetachesBeforeItGoes)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const Ref<compLayer> d = New<compLayer>();
    d->xh = fakeHandle<::compLayer>(1);
    auto p = New<compLayerPart>();
    p->clp = d.get();
    d->fold[0]->part.push_back(p);
    // The selected part is the current one, and its vocoder is the one the document hands out.
    d->fold[0]->part[0]->selected = true;
    // With no vocoder on the current part the document answers a temporary one, so a caller gets
    // an object and not null.
    EXPECT_EQ(d->clextp->CurrentcompvocNotNil(), d->clextp->tempcompvocp) << "the part has none yet";
    // Not in the engine yet: nothing attached, the next update attaches.
    p->Compvoc_create();
    Ref<compvoc> v = p->compvocp;
    ASSERT_TRUE(v);
    EXPECT_EQ(v->clp, d.get());
    // The handle in cpp_set records what the engine part was given. Null here means created but
    // not attached, because the part has no engine handles yet.
    EXPECT_EQ(v->cpp_set[0], nullptr);
    EXPECT_EQ(v->cpp_set[1], nullptr);
    recordedCalls();

    // Handles for the part's two halves: vocoder 0 goes to the first and vocoder 1 to the second.
    p->xh = {fakeHandle<clPart>(21), fakeHandle<clPart>(22)};
    p->update();
    const QString va = QString::number(reinterpret_cast<std::uintptr_t>(v->cpp[0]));
    const QString vb = QString::number(reinterpret_cast<std::uintptr_t>(v->cpp[1]));
    // Attaching changes what the engine plays, so each attachment stands between the lock and the
    // unlock of the composition, with nothing else inside.
    const QStringList locked = {"compLayer_mut", "clPart_setcompVocoder 21 " + va, "compLayer_mutun"};
    QStringList calls = recordedCalls();
    const qsizetype first = calls.indexOf(locked[0]);
    ASSERT_GE(first, 0);
    EXPECT_EQ(calls.mid(first, 3), locked);
    EXPECT_EQ(callsStarting(calls, QStringLiteral("clPart_setcompVocoder")),
              (QStringList{"clPart_setcompVocoder 21 " + va, "clPart_setcompVocoder 22 " + vb}));
    // Each half is attached before its vocoder receives settings. The whole order is: attach
    // vocoder 0, send its settings, attach vocoder 1, send its settings.
    EXPECT_LT(calls.indexOf("clPart_setcompVocoder 22 " + vb), calls.indexOf("compVocoder_setMode " + vb + " 0 0"));
    EXPECT_GT(calls.indexOf("clPart_setcompVocoder 22 " + vb), calls.indexOf("compVocoder_setEnabled " + va + " 0 0"))
        << "everything for vocoder 0 comes first";
    // Remembering the attached handles is what lets later updates skip the attachment.
    EXPECT_EQ(v->cpp_set[0], v->cpp[0]);
    EXPECT_EQ(v->cpp_set[1], v->cpp[1]);

    // A second update, with this part or another, attaches nothing.
    p->update();
    auto other = New<compLayerPart>();
    other->clp = d.get();
    other->xh = {fakeHandle<clPart>(31), fakeHandle<clPart>(32)};
    // The vocoder is already attached to the first part, so an update with another part's handles
    // must not move it there.
    v->update(other.get());
    EXPECT_TRUE(callsStarting(recordedCalls(), QStringLiteral("clPart_setcompVocoder")).isEmpty());

    // A copy of the part gets its own vocoders with the same settings.
    v->enabled = true;
    v->mode = 1;
    v->paramsLists[1]->list[0]->item[2]->valf = 0.6;
    const Ref<compvoc> copy = v->Duplicate();
    EXPECT_NE(copy->cpp[0], v->cpp[0]);
    // The copy starts unattached and without a composition. Taking over these fields would make it
    // believe that the engine already plays its vocoders.
    EXPECT_EQ(copy->cpp_set[0], nullptr);
    EXPECT_EQ(copy->clp, nullptr);
    EXPECT_TRUE(copy->enabled);
    EXPECT_EQ(copy->mode, 1);
    EXPECT_DOUBLE_EQ(copy->paramsLists[1]->list[0]->item[2]->valf, 0.6);
    // As with single items, the exclusive flag of "Solo" is not carried into a duplicate.
    EXPECT_FALSE(copy->paramsLists[0]->list[1]->item[3]->rightclickalter);
    // Changing the copy and looking at the source proves that the items are not shared.
    copy->paramsLists[1]->list[0]->item[2]->valf = 0.1;
    EXPECT_DOUBLE_EQ(v->paramsLists[1]->list[0]->item[2]->valf, 0.6);

    EXPECT_EQ(d->clextp->CurrentcompvocNotNil(), v) << "the current part's vocoder stands for the document's";

    // Before the engine lets the part go, its halves stop playing the
    // vocoders, under the composition's lock.
    p->effItem = newCompositionEffectItem();
    recordedCalls();
    p->prepareDelete();
    calls = recordedCalls();
    // Detaching sends a null vocoder, logged as 0. Both halves are handled under one lock, while
    // attaching takes the lock once for each half.
    const QStringList detach = {"compLayer_mut", "clPart_setcompVocoder 21 0", "clPart_setcompVocoder 22 0",
                                "compLayer_mutun"};
    const qsizetype at = calls.indexOf(detach[0]);
    ASSERT_GE(at, 0) << calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(calls.mid(at, 4), detach);
    // The engine hears that the part is going only after the vocoders are off it.
    EXPECT_GT(calls.indexOf(QStringLiteral("compLayer_partAboutToDelete 21")), at);
    EXPECT_EQ(v->cpp_set[0], nullptr);
    EXPECT_EQ(v->clp, nullptr);
    p->compvocp = nullptr;
    // Counted while v still holds the vocoder although the part has let go. The duplicate stays
    // alive, so dropping v must lower the count by exactly two.
    const int withCopy = vocodersAlive();
    v = nullptr;
    EXPECT_EQ(vocodersAlive(), withCopy - 2);
    EXPECT_TRUE(callsStarting(recordedCalls(), QStringLiteral("clPart_setcompVocoder")).isEmpty())
        << "nothing left to detach";
}

TEST_F(CompositionVocoderEngine, AVocoderStillAttachedIsTakenOffBeforeItIsDeleted)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const Ref<compLayer> d = New<compLayer>();
    d->xh = fakeHandle<::compLayer>(1);
    auto p = New<compLayerPart>();
    p->clp = d.get();
    p->xh = {fakeHandle<clPart>(41), fakeHandle<clPart>(42)};
    p->compvocp = New<compvoc>();
    p->compvocp->update(p.get());
    recordedCalls();
    // Drops the only reference, so the vocoder is destroyed while its handles are still attached
    // and has to detach itself.
    p->compvocp = nullptr;
    EXPECT_EQ(recordedCalls(), (QStringList{"compLayer_mut", "clPart_setcompVocoder 41 0", "clPart_setcompVocoder 42 0",
                                            "compLayer_mutun"}));

    // A push that drops the part's handles takes the vocoders off the old
    // slots, and the part's next update attaches them to its new ones.
    p->compvocp = New<compvoc>();
    p->compvocp->update(p.get());
    recordedCalls();
    p->clearEngineHandles();
    EXPECT_EQ(callsStarting(recordedCalls(), QStringLiteral("clPart_setcompVocoder")),
              (QStringList{"clPart_setcompVocoder 41 0", "clPart_setcompVocoder 42 0"}));
    // Clearing the record is what makes the next update attach again. If it still held the old
    // handles, the new slots would get no vocoder.
    EXPECT_EQ(p->compvocp->cpp_set[0], nullptr);
    p->xh = {fakeHandle<clPart>(51), fakeHandle<clPart>(52)};
    p->compvocp->update(p.get());
    // One attachment for each of the new handles 51 and 52.
    EXPECT_EQ(callsStarting(recordedCalls(), QStringLiteral("clPart_setcompVocoder")).size(), 2);
    d->xh = nullptr;
}

TEST_F(CompositionVocoderEngine, TheSoundCardVocoderGoesToEveryStartedMainSystem)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    // The list of main systems is global, so it is emptied here and again at the end to keep tests
    // apart.
    amo::syshap = {};
    recordedCalls();
    newfeatures::cdvoc_tosoundcard();
    EXPECT_TRUE(recordedCalls().isEmpty()) << "nothing before init";

    // No main system yet: init hands nothing over, the next start does.
    newfeatures::init();
    ASSERT_TRUE(newfeatures::cdvocp);
    // Holds the vocoder so that its address can be compared after each start.
    const Ref<compvoc> made = newfeatures::cdvocp;
    EXPECT_EQ(made->clp, nullptr);
    EXPECT_TRUE(callsStarting(recordedCalls(), QStringLiteral("SC_setPtr")).isEmpty());
    // The expected line names the system 9, two zeros and the first of the two engine vocoders;
    // the second is not handed over.
    const QString handed = QStringLiteral("SC_setPtr 9 0 0 %1").arg(reinterpret_cast<std::uintptr_t>(made->cpp[0]));
    // The second round plays a restart: the same vocoder must be handed over again. Comparing the
    // whole log also proves that a single call is made for the one slot that is filled.
    for (int start = 0; start < 2; ++start) {
        amo::syshap[0] = fakeHandle<SC>(9);
        newfeatures::cdvoc_tosoundcard();
        EXPECT_EQ(recordedCalls(), QStringList{handed}) << "start " << start;
        EXPECT_EQ(newfeatures::cdvocp, made) << "a restart makes no new vocoder";
    }
    amo::syshap = {};
    // The globals let go while the recording library is still bound, so deleting the vocoders can
    // reach it. The local reference also ends before the library holder, as locals are destroyed
    // in reverse order.
    newfeatures::cdvocp = nullptr;
    newfeatures::vocoder = nullptr;
}

} // namespace
