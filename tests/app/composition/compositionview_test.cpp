// The composition editor view built offscreen on a document in memory: its
// surface and its order, the route of control events through the button
// and value-field dispatchers and the state answers, its lists' drop rows
// and auto-scrolling, duplicates and the list menu, dialog answers, the
// timer's slow work and progress, its key actions, and the timeline's
// pixels. Grabs to build/screens/composition-view/.
#include "tests/app/composition/viewfixture.h"

#include "base/system/desktop.h"
#include "composition/complayerpart.h"
#include "composition/compositionpanels.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/effects/efftypes.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/variant.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/composition/cltimeline.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/composition/view/complayerview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/controllabelstobackground.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/values/displays/digiteditsc.h"
#include "ui/library/filebrowserwin.h"
#include "platform/gui/picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QUrl>

namespace {

using namespace comptest;
using platform::Variant;

class CompositionView : public SkinnedFixture {
protected:
    void SetUp() override
    {
        SkinnedFixture::SetUp();
    }
    void TearDown() override
    {
        SkinnedFixture::TearDown();
    }
    // A document with its view built the way the main window builds it.
    Ref<complayerview> editor(std::int64_t index = 0)
    {
        auto document = New<compLayer>(index);
        documents.push_back(document);
        auto view = New<complayerview>();
        view->clp = document.get();
        document->view = view;
        view->Constructor(index);
        return view;
    }
    // n parts named "p0" ... in the current folder, none selected.
    static void parts(compLayer& c, int n)
    {
        for (int i = 0; i < n; ++i) {
            c.addPart(0, nullptr);
            c.CurFold()->part.back()->name = QStringLiteral("p") + QString::number(i);
        }
        for (const Ref<compLayerPart>& p : c.CurFold()->part)
            p->selected = false;
    }
    static QStringList partNames(const compLayer& c)
    {
        QStringList names;
        for (const Ref<compLayerPart>& p : c.CurFold()->part)
            names.append(p->name);
        return names;
    }
    std::vector<Ref<compLayer>> documents;
};

TEST_F(CompositionView, ConstructionBuildsTheSurfaceInItsOrderWithTheKeyFunctions)
{
    const Ref<complayerview> view = editor(1);
    EXPECT_EQ(view->s_name, QStringLiteral("Comp B"));
    EXPECT_EQ(view->keyboard_name, QStringLiteral("Editor B"));
    EXPECT_EQ(view->editorindexstr(), QStringLiteral("1"));
    ASSERT_EQ(view->Controls.size(), 83u);
    QStringList names;
    for (const Ref<sc>& child : view->Controls)
        names.append(child->s_name);
    const QStringList front = {"title", "timeline", "cl vu", "Cue Pa", "Rec", "PL Mode", "Set Len", "Play Pa",
                               "Hide Pla", "Vocoder", "Analyzer", "Arrange", "Beat", "Render", "Samples", "Multi",
                               "Wave Points", "Debug", "Repeat", "-- FX", "Rate 1 Len", "Grid", "Grid Snap",
                               "Test Len", "OneFolder", "FX w Rep", "Lock FXP", "Test Fade", "M-Limit", "UI Effi",
                               "Txt", "Video", "Add Cont", "Add Par", "Add Track", "Add Fold", "Solo", "Mute",
                               "Mono", "Show FX", "Set", "Cue Length", "Cue Len Test", "Sync", "BK File"};
    EXPECT_EQ(names.mid(0, front.size()), front);
    EXPECT_EQ(names.mid(61, 10), (QStringList{"fin", "fout", "gain", "cross", "pan", "master", "headphones",
                                              "Link A", "Silent AB Fade", "Beat Level"}));
    EXPECT_EQ(names.mid(71, 2), (QStringList{"complayer part list", QString()}));
    EXPECT_EQ(names.mid(79, 4), (QStringList{"stor1", QString(), "Main F", "+"}));
    EXPECT_EQ(view->listviews[0]->RealName, QStringLiteral("cl part1"));
    EXPECT_EQ(view->listviews[2]->RealName, QStringLiteral("cl storage"));

    // 23 names and one "Add Effect: " per effect type before the effect
    // steps; the list actions follow.
    const QStringList& keys = view->keybFunctions;
    effm::efNamesSet();
    const int types = int(effm::count);
    ASSERT_GT(types, 0);
    ASSERT_GE(keys.size(), 23 + types);
    EXPECT_EQ(keys[17], QStringLiteral("Save A Copy"));
    EXPECT_EQ(keys[18], QStringLiteral("Add Effect: ") + effm::AvailableName(0));
    EXPECT_EQ(keys[18 + types], QStringLiteral("Effect: On/Off"));
    EXPECT_EQ(keys[22 + types], QStringLiteral("Effect: Next Param"));
    EXPECT_TRUE(keys.contains(QStringLiteral("Part: Duplicate")));
    EXPECT_TRUE(keys.contains(QStringLiteral("Track: Rename...")));

    // The field column starts right of both button columns, the lists 209
    // further; the second column right of the widest first-column button.
    std::int64_t widthA = 0, widthB = 0;
    for (const Ref<fourmodebuttonRA>& b : view->buttonsA)
        widthA = std::max(widthA, b->wid);
    for (const Ref<fourmodebuttonRA>& b : view->buttonsB)
        widthB = std::max(widthB, b->wid);
    EXPECT_EQ(view->buttonsB[0]->lef, widthA + 3);
    EXPECT_EQ(view->lenp->lef, widthA + widthB + 6);
    EXPECT_EQ(view->partlistview->ActualLeft(), widthA + widthB + 6 + 209 + 2);
    EXPECT_EQ(view->storageLayerListView->ActualTop(), 117);

    // An index outside 0 to 2 builds editor A.
    EXPECT_EQ(editor(5)->s_name, QStringLiteral("Comp A"));
}

TEST_F(CompositionView, EventsGoToTheButtonsThenTheFieldsAndADeclineNeverReachesTheControl)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    auto stranger = New<fourmodebuttonRA>(QStringLiteral("Nothing"), QString(), false, 0);
    for (std::int64_t code : {2, 30, 0}) {
        EXPECT_EQ(view->Buttons(QStringLiteral("Nothing"), Variant(std::int64_t(0)), code, stranger).IntegerValue(),
                  -100)
            << code;
        EXPECT_TRUE(view->Others(QStringLiteral("Nothing"), Variant(std::int64_t(0)), code, stranger).IsNull());
        EXPECT_TRUE(view->interfacEvents(QStringLiteral("Nothing"), Variant(std::int64_t(0)), code, 0, stranger,
                                         false, false)
                        .IsNull())
            << code;
    }

    // State answers: names compare without case; a missing part or layer
    // declines, except for "Mono".
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Variant expected;
    };
    const std::vector<Case> cases = {
        {"show fx", [&] { c.showEffv = 1; }, Variant(true)},
        {"Show FX", [&] { c.showEffv = 0; }, Variant(false)},
        {"OneFolder", [&] { c.PlayFolderOnlyt = 1; }, Variant(true)},
        {"Cue Len Test", [&] { c.cuelengthtestmode = 1; }, Variant(true)},
        {"Mono", [] {}, Variant(false)},
        {"Solo", [] {}, Variant()},
        {"Mute", [] {}, Variant()},
        {"Lock FXP", [] {}, Variant()},
        {"Rec", [] {}, Variant()},
        {"Set Len", [] {}, Variant()},
    };
    for (const Case& k : cases) {
        k.setUp();
        const Variant answer = view->interfacEvents(QString::fromLatin1(k.name), Variant(std::int64_t(0)), 0, 0,
                                                    nullptr, true, false);
        EXPECT_EQ(answer.IsNull(), k.expected.IsNull()) << k.name;
        if (!k.expected.IsNull())
            EXPECT_EQ(answer.BooleanValue(), k.expected.BooleanValue()) << k.name;
    }

    // The analyzer's button shows its panel's state and a press switches it.
    EXPECT_FALSE(view->interfacEvents(QStringLiteral("Analyzer"), Variant(std::int64_t(0)), 0, 0, view->analyzerb,
                                      true, false)
                     .BooleanValue());

    // A view without a document fails to the caller.
    auto bare = New<complayerview>();
    EXPECT_THROW(bare->interfacEvents(QStringLiteral("Solo"), Variant(std::int64_t(0)), 0, 0, nullptr, true, false),
                 platform::MissingObjectException);
}

TEST_F(CompositionView, ListsDropRowsAndScrollAtTheirEdgesOnTheTickCounter)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    // No current part: the track list has no rows.
    EXPECT_EQ(view->listviews[1]->ListCount(), 0);
    parts(c, 20);
    view->partlist->Update(0);
    const Ref<compLayerListsc> list = view->listviews[0];
    ASSERT_EQ(list->ListCount(), 20);
    list->DefaultRowHeight(18, 18);
    list->ListCount(list->ListCount());
    auto item = New<InternalDragItem>();

    list->ScrollPosition(false, 4);
    list->DragOver(0, 35, item);
    EXPECT_EQ(list->DropRow, 5);
    list->DragOver(0, 1000, item);
    EXPECT_EQ(list->DropRow, 20);

    // 10 pixels above the top while scrolled to 8: nothing for 40 ticks,
    // then 3 rows, then at most one step every 9 ticks.
    list->ScrollPosition(false, 8);
    list->autoscrollticksinit = 0;
    list->autoscrollticks = 0;
    std::vector<std::int64_t> positions;
    for (int tick = 0; tick <= 52; ++tick) {
        list->DragOver(0, -10, item);
        positions.push_back(list->ScrollPosition());
        clock.advanceTicks(1);
    }
    EXPECT_EQ(positions[40], 8);
    EXPECT_EQ(positions[41], 5);
    EXPECT_EQ(positions[49], 5);
    EXPECT_EQ(positions[50], 2);
    list->DragExit(item);
    EXPECT_FALSE(list->ShowDropRow);
}

TEST_F(CompositionView, DuplicateInsertsUniqueCopiesAfterTheLastSelectedAsOneUndoStep)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    parts(c, 5);
    c.CurFold()->part[1]->selected = true;
    c.CurFold()->part[3]->selected = true;
    const std::size_t steps = UndoModule::undoar.size();
    auto menu = New<DMenu>();
    menu->name = QStringLiteral("list menu 0");
    menu->AddItem(QStringLiteral("Duplicate"), QString());
    menu->SelectedItemval = 0;
    view->MenuSelectionev(menu);
    EXPECT_EQ(partNames(c), (QStringList{"p0", "p1", "p2", "p3", "p1 1", "p3 1", "p4"}));
    EXPECT_EQ(UndoModule::undoar.size(), steps + 1);
    EXPECT_TRUE(c.CurFold()->part[4]->selected);
    EXPECT_FALSE(c.CurFold()->part[1]->selected);

    // "Up" and "Down" with no current row change nothing.
    for (const Ref<compLayerPart>& p : c.CurFold()->part)
        p->selected = false;
    view->partlist->Update(1);
    ASSERT_EQ(view->listviews[0]->listn(), -1);
    for (const char* move : {"Up", "Down"}) {
        auto m = New<DMenu>();
        m->name = QStringLiteral("list menu 0");
        m->AddItem(QString::fromLatin1(move), QString());
        m->SelectedItemval = 0;
        view->MenuSelectionev(m);
        EXPECT_EQ(partNames(c), (QStringList{"p0", "p1", "p2", "p3", "p1 1", "p3 1", "p4"})) << move;
    }

    // Folders do not paste into the part list, parts not into the folders.
    complayermod::copied = New<compLayerCopy>();
    complayermod::copied->add(c.fold[0], 0);
    const std::size_t before = UndoModule::undoar.size();
    view->listmenu(menu, 0);
    auto paste = New<DMenu>();
    paste->AddItem(QStringLiteral("Paste"), QString());
    paste->SelectedItemval = 0;
    view->listmenu(paste, 0);
    EXPECT_EQ(c.PartCount(), 7);
    complayermod::copied = New<compLayerCopy>();
    complayermod::copied->add(c.CurFold()->part[0], 0);
    view->listmenu(paste, 4);
    EXPECT_EQ(c.nfolds(), 1);
    EXPECT_EQ(UndoModule::undoar.size(), before);
    complayermod::copied = nullptr;
}

TEST_F(CompositionView, AddContinueStartsTheCopysTracksWhereTheSourcesEnd)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    c.addPart(0, nullptr);
    c.addLayer(nullptr, wavEntry(QStringLiteral("a.wav")), nullptr, 0);
    const Ref<compLayerPart> source = c.Curp();
    ASSERT_TRUE(source);
    source->scaleLengthToRatev = 0;
    source->lenFromScaled(0.05);
    const double start = source->layer[0]->item->StartTime(1, false);
    view->Duplicate(0, QStringLiteral("continue"));
    ASSERT_EQ(c.PartCount(), 2);
    const Ref<compLayerPart> copy = c.CurFold()->part[1];
    EXPECT_NEAR(copy->layer[0]->item->StartTime(1, false), start + source->lenSecs(), 1e-6);
    EXPECT_NEAR(source->layer[0]->item->StartTime(1, false), start, 1e-6);
}

TEST_F(CompositionView, AnswersReachTheirTargetsAndMissingTargetsChangeNothing)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    // Without a part nothing is renamed or set.
    view->asknameeventact(QStringLiteral("list name 1"), QStringLiteral("Lead"));
    view->actionc(2, Variant(QStringLiteral("len set")), Variant(QStringLiteral("1,5")), Variant());
    c.addPart(0, nullptr);
    c.addLayer(nullptr, wavEntry(QStringLiteral("a.wav")), nullptr, 0);
    view->asknameeventact(QStringLiteral("list name 1"), QStringLiteral("Lead"));
    EXPECT_EQ(c.Curp()->selLayer()->name, QStringLiteral("Lead"));
    view->asknameeventact(QStringLiteral("list name 0"), QStringLiteral("Verse"));
    EXPECT_EQ(c.Curp()->name, QStringLiteral("Verse"));
    c.Curp()->lenmodev = 0;
    view->actionc(2, Variant(QStringLiteral("len set")), Variant(QStringLiteral("1,5")), Variant());
    EXPECT_NEAR(c.Curp()->lenSecsScaled(), 1.5, 1e-9);
    view->actionc(2, Variant(QStringLiteral("len set FX")), Variant(QStringLiteral("2")), Variant());
    EXPECT_EQ(c.Curp()->selLayer()->lengthfx(), 2.0);
}

TEST_F(CompositionView, TheTimersSlowWorkRunsOnItsNinthCallAndAveragesTheDecoding)
{
    const Ref<complayerview> view = editor();
    clock.advanceTicks(100);
    for (int call = 1; call <= 8; ++call) {
        view->timer();
        EXPECT_EQ(view->progupd, 0) << call;
    }
    view->timer();
    EXPECT_EQ(view->progupd, platform::Ticks());
    EXPECT_EQ(view->everyt, 0);

    EXPECT_NEAR(view->progressOf({0.2, 0.5, 1.0}, true), 0.5666666, 1e-6);
    // A layer gone while decoding goes on counts as finished.
    EXPECT_NEAR(view->progressOf({0.8, 1.0}, true), (0.8 + 1.0 + 1.0) / 3, 1e-9);
    EXPECT_EQ(view->progressOf({1.0, 1.0}, false), 0);
    EXPECT_EQ(view->progresscount, 0);
}

TEST_F(CompositionView, KeyActionsReachTheirEditorAndStayWithinTheirBounds)
{
    const Ref<complayerview> a = editor(0);
    const Ref<complayerview> b = editor(1);
    for (const Ref<complayerview>& view : {a, b})
        view->KeyInput(QStringLiteral("Editor B: Hide Main"));
    EXPECT_EQ(a->uihidden[0], 0);
    EXPECT_EQ(b->uihidden[0], 1);
    EXPECT_EQ(b->uihidden[1], 0);

    compLayer& c = *a->clp;
    c.addPart(0, nullptr);
    c.addLayer(nullptr, wavEntry(QStringLiteral("a.wav")), nullptr, 0);
    c.addLayer(nullptr, wavEntry(QStringLiteral("b.wav")), nullptr, 0);
    c.Curp()->nRepeats(0);
    a->KeyPressed(QStringLiteral("part: count minus"));
    EXPECT_EQ(c.Curp()->nrepeatsv, 0);
    a->KeyPressed(QStringLiteral("Part: Count Plus"));
    a->KeyPressed(QStringLiteral("Part: Count Plus"));
    EXPECT_EQ(c.Curp()->nrepeatsv, 2);

    const Ref<compLayerListsc> tracks = a->listviews[1];
    ASSERT_EQ(tracks->ListCount(), 2);
    tracks->listn(true, 1);
    a->KeyPressed(QStringLiteral("Next Track"));
    EXPECT_EQ(tracks->listn(), 1);
    a->KeyPressed(QStringLiteral("Prev Track"));
    a->KeyPressed(QStringLiteral("Prev Track"));
    EXPECT_EQ(tracks->listn(), 0);

    // A button's label presses the button: "Analyzer" shows its panel.
    ASSERT_FALSE(c.clextp->companalyzerp->visible);
    a->KeyPressed(QStringLiteral("Analyzer"));
    EXPECT_TRUE(c.clextp->companalyzerp->visible);
}

TEST_F(CompositionView, TheTimelineDrawsItsMarkerAndReportsThePressedFraction)
{
    auto line = New<cltimeline>();
    line->Constructor();
    line->wid = 200;
    line->hei = 19;
    const auto markerColumns = [&](double pos) {
        line->pos = pos;
        auto picture = New<Pocture>(200, 19, 32);
        auto context = platform::New<GrophicsCustom>(picture);
        context->ForeColor(platform::Color{255, 255, 255});
        context->FillRect(0, 0, 200, 19);
        line->DrawContent(context, false, 0);
        const QImage image = picture->pv->image();
        std::vector<int> columns;
        for (int x = 1; x < 199; ++x)
            if (QColor(image.pixel(x, 9)) != QColor(Qt::white))
                columns.push_back(x);
        return std::pair{columns, image};
    };
    struct Case {
        double pos;
        std::vector<int> columns;
    };
    for (const Case& k : std::vector<Case>{{0.5, {100}}, {-1, {}}, {0.3, {60}}}) {
        const auto [columns, image] = markerColumns(k.pos);
        EXPECT_EQ(columns, k.columns) << k.pos;
    }
    // Past the end: the last column, the frame's, and the value kept.
    const auto [past, image] = markerColumns(1.7);
    EXPECT_TRUE(past.empty());
    EXPECT_EQ(line->pos, 1.7);
    guitest::saveScreen(QStringLiteral("composition-view"), QStringLiteral("timeline"), image);

    // A press reports the fraction with code 2 to the view.
    const Ref<complayerview> view = editor();
    ASSERT_TRUE(view->timelinec);
    view->timelinec->wid = 200;
    view->timelinec->MouseDown(50, 5, false);
    EXPECT_EQ(view->timelinec->pos, 0.25);
    view->timelinec->MouseDrag(260, 5);
    EXPECT_EQ(view->timelinec->pos, 1.0);
}

} // namespace

namespace {

TEST_F(CompositionView, ControlLabelsAreDrawnUnderTheirControlsByTheirAlignment)
{
    // Label "Len" under a control at left 10, width 40: left-aligned at 10,
    // centred at 30 less half its whole width, right-aligned ending at 50.
    auto measure = New<GrophicsCustom>(New<Pocture>(10, 10, 32));
    measure->TextSize(9);
    measure->TextFont(QStringLiteral("System"));
    const double width = measure->strWid(QStringLiteral("Len"), 0);
    struct Case {
        std::int64_t align;
        std::int64_t expected;
    };
    for (const Case& k : std::vector<Case>{{0, 10},
                                           {1, std::int64_t(30 - double(std::int64_t(width)) / 2)},
                                           {2, 50 - std::int64_t(width)},
                                           {5, 0}}) {
        auto container = New<scContainer>();
        container->Constructor();
        container->wid = 120;
        container->hei = 60;
        auto control = New<sc>();
        control->Constructor();
        control->lef = 10;
        control->topp = 5;
        control->wid = 40;
        control->hei = 16;
        control->labelforbk = QStringLiteral("Len");
        control->labelforbk_align = k.align;
        container->Controls.push_back(control);
        auto labels = New<controlLabelsToBackground>();
        labels->create(*container, false);
        ASSERT_TRUE(labels->outp);
        EXPECT_EQ(labels->textfont, QStringLiteral("System"));
        const QImage image = labels->outp->pv->image();
        const QRgb ground = image.pixel(119, 59);
        int first = -1;
        for (int x = 0; x < image.width() && first < 0; ++x)
            for (int y = 21; y < 40; ++y)
                if (image.pixel(x, y) != ground) {
                    first = x;
                    break;
                }
        // The glyph's first ink lies within two pixels of the text's start.
        EXPECT_GE(first, int(k.expected)) << k.align;
        EXPECT_LE(first, int(k.expected) + 2) << k.align;
        if (k.align == 1)
            guitest::saveScreen(QStringLiteral("composition-view"), QStringLiteral("labels"), image);
    }
}

} // namespace

namespace {

TEST_F(CompositionView, TrackRowsShowTheirMarksAtTheRightAndTheEmptyListItsName)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    const Ref<compLayerListsc> tracks = view->listviews[1];
    const auto drawRow = [&](std::int64_t row) {
        auto picture = New<Pocture>(200, 18, 32);
        auto g = New<GrophicsCustom>(picture);
        tracks->CellBackgroundPaint(g, row, 0, false, 0, 0, 200, 18);
        tracks->CellTextPaint(g, row, 0, 2, 13, 0, 0, 200, 18, 200);
        return picture->pv->image();
    };
    // Inked pixels of the band, against the row's own background colour.
    const auto ink = [](const QImage& image, int from, int to) {
        const QRgb ground = image.pixel(from, 1);
        int count = 0;
        for (int x = from; x < to; ++x)
            for (int y = 2; y < 16; ++y)
                count += image.pixel(x, y) != ground ? 1 : 0;
        return count;
    };
    // No current part: no rows, and the list's name drawn over it.
    EXPECT_EQ(tracks->ListCount(), 0);
    {
        const auto width = int(tracks->Width());
        const auto height = int(tracks->Height());
        auto picture = New<Pocture>(width, height, 32);
        auto g = New<GrophicsCustom>(picture);
        g->ForeColor(platform::Color{0, 0, 0});
        g->FillRect(0, 0, width, height);
        tracks->DrawOver(g);
        const QImage image = picture->pv->image();
        int inked = 0;
        for (int y = height / 2 - 12; y < height / 2 + 8; ++y)
            for (int x = width / 4; x < 3 * width / 4; ++x)
                inked += QColor(image.pixel(x, y)) != QColor(Qt::black) ? 1 : 0;
        EXPECT_GT(inked, 20) << "\"Tracks\" is drawn in the middle";
    }

    c.addPart(0, nullptr);
    for (const char* name : {"a.wav", "a long name that runs under the marks.wav"})
        c.addLayer(nullptr, wavEntry(QString::fromLatin1(name)), nullptr, 0);
    const Ref<compLayerPart> part = c.Curp();
    ASSERT_EQ(part->layerCount(), 2);
    part->layer[0]->link = 7;
    part->layer[1]->link = 7;
    part->layer[1]->mute = true;
    part->layer[0]->selected = true;
    part->layer[1]->selected = false;
    ASSERT_EQ(c.listIcons(1, 1), (QStringList{"L", "M"}));
    const QImage marked = drawRow(1);
    guitest::saveScreen(QStringLiteral("composition-view"), QStringLiteral("marked-row"), marked);
    // Two marks at the right edge, and the text cut before them.
    EXPECT_GT(ink(marked, 200 - 3 - 12, 200 - 3), 0) << "the link mark";
    EXPECT_GT(ink(marked, 200 - 6 - 24, 200 - 6 - 12), 0) << "the mute mark";
    // Without marks the long name runs on where the marks stand.
    part->layer[1]->link = 0;
    part->layer[1]->mute = false;
    const QImage plain = drawRow(1);
    EXPECT_GT(ink(plain, 200 - 6 - 24, 200 - 3), ink(marked, 200 - 6 - 24, 200 - 3) / 4) << "the name runs on";
    EXPECT_NE(plain, marked);
}

} // namespace

namespace {

// Records the file chooser the view asks for instead of showing one.
struct ChooserAsked : CompositionPanels {
    void chooseFileFor(compLayer&, const QString& id) override { ids.append(id); }
    QStringList ids;
};

// Records the addresses the program asks the desktop to open, for the
// holder's lifetime, instead of opening them.
struct OpenedURLs {
    OpenedURLs()
        : kept(Globals::SetURLOpener([this](const QUrl& url) {
              urls << url;
              return true;
          }))
    {
    }
    ~OpenedURLs() { Globals::SetURLOpener(kept); }
    QList<QUrl> urls;
    std::function<bool(const QUrl&)> kept;
};

Ref<DMenu> chosenItem(const QString& name, const QString& text)
{
    auto menu = New<DMenu>();
    menu->name = name;
    menu->AddItem(text, QString());
    menu->SelectedItemval = 0;
    return menu;
}

} // namespace

// The video menu: a chosen file becomes the current part's movie, a chooser
// that gives no file leaves the movie as it was, a text beginning with
// "Clear" removes it, the option switches, and "Show in Finder" opens the
// movie's folder or says the file is not found.
TEST_F(CompositionView, TheVideoMenuSetsClearsAndShowsThePartsMovie)
{
    ChooserAsked panels;
    CompositionPanels* const kept = setCompositionPanels(&panels);
    OpenedURLs openedURLs;
    QList<QUrl>& opened = openedURLs.urls;
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    const auto choose = [&](const char* text) {
        view->MenuSelectionev(chosenItem(QStringLiteral("Video Menu"), QString::fromUtf8(text)));
    };
    // Without a current part nothing is asked or changed.
    choose("Clear (clip.mp4)");
    choose("Show in Finder");
    EXPECT_TRUE(windows.messages.isEmpty());
    c.addPart(0, nullptr);
    const Ref<compLayerPart> part = c.Curp();
    ASSERT_TRUE(part);

    write(QStringLiteral("clip.mp4"), "movie");
    part->setMovie(item(QStringLiteral("clip.mp4")));
    choose("Select File...");
    EXPECT_EQ(panels.ids, QStringList{complayerview::videoSelectId});
    // The chooser was closed without a file: the movie stays.
    view->actionc(55, Variant(), Variant(complayerview::videoSelectId), Variant());
    ASSERT_TRUE(part->movpl);
    EXPECT_EQ(part->movpl->Song()->Title(0), QStringLiteral("clip.mp4"));
    write(QStringLiteral("other.mp4"), "movie");
    view->actionc(55, Variant(item(QStringLiteral("other.mp4"))), Variant(complayerview::videoSelectId), Variant());
    ASSERT_TRUE(part->movpl);
    EXPECT_EQ(part->movpl->Song()->Title(0), QStringLiteral("other.mp4"));

    choose("Show in Finder");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir(opened[0].toLocalFile()).canonicalPath(), QDir(dir.path()).canonicalPath());
    QFile::remove(dir.filePath(QStringLiteral("other.mp4")));
    choose("Show in Finder");
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(windows.messages.size(), 1);
    EXPECT_EQ(windows.messages[0]->text, QStringLiteral("File not found"));

    for (std::int64_t expected : {1, 0}) {
        choose("Video Continues Until Another");
        EXPECT_EQ(c.songvideo, expected);
    }
    choose("Fullscreen");
    choose("Fullscreen Half");
    EXPECT_TRUE(part->movpl) << "the full-screen items do nothing";
    choose("CLEAR (*other.mp4)");
    EXPECT_FALSE(part->movpl);
    EXPECT_FALSE(part->mov);

    setCompositionPanels(kept);
}

namespace {

// Three tracks in folders of their own, all three selected, and a fourth
// in the document's folder, not selected.
void threeSelectedTracks(compLayer& c, const QTemporaryDir& files, const std::function<Ref<plit>(QString)>& wav)
{
    c.addPart(0, nullptr);
    for (const char* folder : {"one", "two", "three"}) {
        QDir(files.path()).mkdir(QString::fromLatin1(folder));
        c.addLayer(nullptr, wav(QString::fromLatin1(folder) + QStringLiteral("/t.wav")), nullptr, 0);
    }
    c.addLayer(nullptr, wav(QStringLiteral("four.wav")), nullptr, 0);
    for (std::size_t i = 0; i < c.Curp()->layer.size(); ++i)
        c.Curp()->layer[i]->selected = i < 3;
}

} // namespace

// "Show in Finder" on the track list opens the folder of each selected
// track in turn and passes over one whose file is gone, without a message.
TEST_F(CompositionView, ShowInFinderRevealsEachSelectedTrackAndPassesOverAMissingFile)
{
    OpenedURLs openedURLs;
    QList<QUrl>& opened = openedURLs.urls;
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    threeSelectedTracks(c, dir, [this](const QString& name) { return wavEntry(name); });
    const auto folders = [&] {
        QStringList names;
        for (const QUrl& url : opened)
            names.append(QDir(url.toLocalFile()).dirName());
        return names;
    };
    view->MenuSelectionev(chosenItem(QStringLiteral("list menu 1"), QStringLiteral("Show in Finder")));
    EXPECT_EQ(folders(), (QStringList{"one", "two", "three"}));

    opened.clear();
    QFile::remove(dir.filePath(QStringLiteral("two/t.wav")));
    view->MenuSelectionev(chosenItem(QStringLiteral("list menu 1"), QStringLiteral("Show in Finder")));
    EXPECT_EQ(folders(), (QStringList{"one", "three"}));
    EXPECT_TRUE(windows.messages.isEmpty());

    // The storage track list has no array without a current storage part.
    opened.clear();
    view->MenuSelectionev(chosenItem(QStringLiteral("list menu 3"), QStringLiteral("Show in Finder")));
    EXPECT_TRUE(opened.isEmpty());
}

// "Add Files..." opens the file browser for this document: what the user
// confirms there becomes tracks of the current part, and the browser
// forgets the document afterwards. "Load to Deck" from the storage tracks,
// which have no selected track, hands nothing to a deck.
TEST_F(CompositionView, AddFilesOpensTheBrowserWhoseConfirmedFilesBecomeTracks)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    c.addPart(0, nullptr);
    view->MenuSelectionev(chosenItem(QStringLiteral("list menu 1"), QStringLiteral("Add Files...")));
    ASSERT_TRUE(FileBrowserWin::exists());
    const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
    EXPECT_EQ(browser->clp.Get().get(), &c);
    wavEntry(QStringLiteral("x.wav"));
    wavEntry(QStringLiteral("y.wav"));
    browser->AddItemList = {item(QStringLiteral("x.wav")), item(QStringLiteral("y.wav"))};
    browser->AddItemListSelected = {false, false};
    browser->Done();
    ASSERT_EQ(c.Curp()->layer.size(), 2u);
    EXPECT_EQ(New<FolderItem>(c.Curp()->layer[1]->item->Song()->path())->Name(), QStringLiteral("y.wav"));
    EXPECT_FALSE(browser->clp.Get());
    EXPECT_FALSE(FileBrowserWin::exists() && browser->IsVisible()) << "the browser closed";

    view->MenuSelectionev(chosenItem(QStringLiteral("layer load menu 3"), QStringLiteral("C")));
    view->MenuSelectionev(chosenItem(QStringLiteral("layer load menu 5"), QStringLiteral("C")));
}

// A drop of three entries on the view opens the first as the document.
TEST_F(CompositionView, ADropOfThreeEntriesOpensTheFirstOnly)
{
    for (const char* name : {"first", "second"}) {
        auto source = New<compLayer>();
        source->fold[0]->part.push_back(part(QString::fromLatin1(name)));
        source->fold[0]->part.back()->clp = source.get();
        write(QString::fromLatin1(name) + QStringLiteral(".zcomp"), documentBytes(*source));
    }
    const Ref<complayerview> view = editor();
    auto drag = New<InternalDragItem>(QStringLiteral("songlist"));
    for (const char* name : {"first", "second", "third"}) {
        auto song = New<Song>();
        song->path(item(QString::fromLatin1(name) + QStringLiteral(".zcomp"))->URLPath());
        drag->plit.push_back(New<plit>(song));
    }
    view->DropObject(drag);
    EXPECT_EQ(partNames(*view->clp), QStringList{"first"});
}

// A failure inside a button's branch ends the event at the caller: what the
// branch changed before it stays changed, and the control gets no answer.
TEST_F(CompositionView, AFailureInsideABranchReachesTheCallerAndLeavesWhatItChanged)
{
    const Ref<complayerview> view = editor();
    compLayer& c = *view->clp;
    c.addPart(0, nullptr);
    c.addLayer(nullptr, wavEntry(QStringLiteral("a.wav")), nullptr, 0);
    c.addLayer(nullptr, wavEntry(QStringLiteral("b.wav")), nullptr, 0);
    const Ref<compLayerPart> part = c.Curp();
    ASSERT_EQ(part->layer.size(), 2u);
    for (const Ref<complayerLayer>& layer : part->layer)
        layer->selected = true;
    // The second track's entry has lost its deck state: sending its flags
    // to the engine fails.
    part->layer[1]->item = New<plit>(part->layer[1]->item->Song());
    const std::size_t steps = UndoModule::undoar.size();
    EXPECT_THROW(view->interfacEvents(QStringLiteral("Mute"), Variant(std::int64_t(0)), 2, 0, nullptr, false, true),
                 platform::MissingObjectException);
    EXPECT_TRUE(part->layer[0]->mute) << "the first track was muted before the failure";
    EXPECT_EQ(UndoModule::undoar.size(), steps + 1) << "the undo step was stored first";
}
