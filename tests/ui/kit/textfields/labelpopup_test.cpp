// The one-line label (its width from its text, its cut for each alignment,
// its press and its drag) and the pop-up button, whose index lives with its
// owner (empty lists, answers past the last row, two-row toggling, the menu
// it builds, where a direct menu opens, the scaled arrow strip and the main
// window's choice step).
#include "textfieldtest.h"

#include "tests/ui/kit/gfxtest.h"

#include "base/globals/skincolors.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/main/menus/mawpopupchoice.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Checks labels and pop-up buttons by what they measure, draw and send. Labels are compared with
// widths taken from geneva(), and a RecordingGrophics notes each text drawn with its x. A pop-up
// asks its holder for the index through interfacEvents, so most pop-up tests put it into an Owner,
// set or read Owner::index and look at the codes in heard. The pop-up has to be in its holder, and
// the holder on the canvas, before a click can reach it.
class LabelsAndPopups : public textfieldtest::Fixture {};

// Holds the index of its pop-up buttons and writes down what they send.
class Owner : public scContainer {
public:
    // The code says what the pop-up wants: 0 asks for the index, 3 hands over a new one and 5 asks
    // for text to add to a row. Other codes, such as 2, 52 and 53, are noted and answered with an
    // empty Variant. Each call is noted, plain questions too, so tests clear heard before they
    // expect an exact list.
    Variant interfacEvents(const QString&, const Variant& value, std::int64_t code, std::int64_t, const Ref<sc>&,
                           bool, bool) override
    {
        heard.push_back(code);
        if (code == 0)
            return Variant(index);
        if (code == 3)
            index = value.IntegerValue();
        if (code == 5)
            return Variant(QStringLiteral(" (5)"));
        return Variant();
    }
    // Kept as given, without a range check; tests set it to 7, 9 or -4 to see how the pop-up
    // copes.
    std::int64_t index = 0;
    std::vector<std::int64_t> heard;
};

// A context for measuring text; the small picture behind it is not drawn on, it only gives the
// font settings a place to live.
Ref<Grophics> geneva(std::int64_t size, bool bold)
{
    const Ref<Grophics> g = Globals::DNewPocture(32, 32)->Grophics();
    g->TextFont(QStringLiteral("Geneva"));
    g->TextSize(size);
    g->Bold(bold);
    return g;
}

} // namespace

TEST_F(LabelsAndPopups, ALabelSizesItselfInGenevaPlusSix)
{
    auto empty = New<labelsc>();
    empty->Constructor(QString(), false);
    // No text is 0 wide, so only the 6 pixels of margin are left.
    EXPECT_EQ(empty->wid, 6);
    EXPECT_EQ(empty->hei, 21);
    EXPECT_TRUE(empty->addBK);
    auto worded = New<labelsc>();
    worded->bold2nd = true;
    worded->Constructor(QStringLiteral("Mode"), true);
    // The expected width is measured in the plain font although bold2nd is set, so that flag does
    // not widen the label.
    EXPECT_EQ(worded->wid, std::int64_t(Globals::strWid(geneva(11, false), QStringLiteral("Mode"), 0) + 6));
    EXPECT_TRUE(worded->IconColorb);
}

TEST_F(LabelsAndPopups, ALabelCutsItsTextForEachAlignment)
{
    const QString text = QStringLiteral("ABCDEFGHIJ");
    // The expected cuts are measured in bold, unlike the width in the test above, because the
    // label draws its text in bold.
    const Ref<Grophics> bold = geneva(11, true);
    const std::int64_t whole = std::int64_t(Globals::strWid(bold, text, 0));
    auto label = New<labelsc>();
    label->TextValue = text;
    label->TextSize = 11;
    // One pixel more than "ABCDE" needs: five letters fit and the sixth does not.
    label->wid = std::int64_t(Globals::strWid(bold, QStringLiteral("ABCDE"), 0)) + 1;
    label->hei = 21;
    struct Case {
        std::int64_t align;
        bool addBK;
        std::int64_t x;
        QString shown;
    };
    // The centred x is worked out from the whole text, before any cut, so it is negative here.
    // With a box of 40 and a text of 80 it would be -20, and letters would be dropped until the
    // text is at most 60 wide, which reaches the right edge.
    const std::int64_t centred = (label->wid - whole) / 2;
    QString centredShown = text;
    while (!centredShown.isEmpty() && Globals::strWid(bold, centredShown, 0) + double(centred) > double(label->wid))
        centredShown.chop(1);
    // With alignment 0, addBK moves the text in by 3 but does not shorten it. Alignment 2 keeps
    // the whole text and lets its start hang out on the left. Alignment 3 starts at 0 even with
    // addBK.
    for (const Case& c : {Case{0, false, 0, QStringLiteral("ABCDE")}, Case{0, true, 3, QStringLiteral("ABCDE")},
                          Case{1, false, centred, centredShown}, Case{2, false, label->wid - whole, text},
                          Case{3, true, 0, QStringLiteral("ABCDE")}}) {
        label->TextAlign = c.align;
        label->addBK = c.addBK;
        const Ref<Pocture> picture = Globals::DNewPocture(label->wid, label->hei);
        auto recording = New<gfxtest::RecordingGrophics>(picture);
        label->DrawContent(New<GrophicsCustom>(Ref<Grophics>(recording)), false, 0);
        ASSERT_EQ(recording->texts.size(), 1u) << c.align;
        EXPECT_EQ(recording->texts[0].x, c.x) << c.align;
        EXPECT_EQ(recording->texts[0].text, c.shown) << c.align;
    }
    // Makes sure that the text really was wider than the box; otherwise the centred case would
    // have cut nothing.
    EXPECT_LT(centred, 0);
}

TEST_F(LabelsAndPopups, ALabelWithAnEntryStartsOneDragPastTwoPixels)
{
    makeCanvas(300, 200);
    auto label = New<labelsc>();
    label->Constructor(QStringLiteral("Title"), false);
    // The entry is what makes the label draggable; the drag item is made from a press and a move
    // on it.
    label->dragPlitItem = New<plit>(New<Song>());
    canvas->adder(0, label, 20, 100, false, false);
    QWidget* view = canvas->canvas();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(25, 105));
    QTest::mouseMove(view, QPoint(27, 107));
    EXPECT_FALSE(canvas->CurrentDragItem) << "2 pixels on both axes";
    // Three pixels from the press on x and none on y: one axis past the limit is enough.
    QTest::mouseMove(view, QPoint(28, 105));
    const Ref<InternalDragItem> item = canvas->CurrentDragItem;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Origin, "title_");
    QTest::mouseMove(view, QPoint(40, 120));
    // The same object is still there, so further moves do not build a new item.
    EXPECT_EQ(canvas->CurrentDragItem, item) << "one drag per press";
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(40, 120));
}

TEST_F(LabelsAndPopups, APopUpWithoutRowsReadsMinusOneAndOnlyAsksToRefresh)
{
    makeCanvas(300, 100);
    auto owner = New<Owner>();
    owner->wid = 300;
    owner->hei = 100;
    canvas->adder(0, owner, 0, 0, false, false);
    auto popup = New<PopupscRA>();
    popup->s_name = QStringLiteral("mode");
    popup->wid = 120;
    owner->adder(0, popup, 10, 10, false);
    // No height was set; taking the pop-up into its holder gave it 18.
    EXPECT_EQ(popup->hei, 18);
    EXPECT_EQ(popup->listn(), -1);
    EXPECT_EQ(popup->Text(), "");
    // Adding and reading the pop-up have already sent codes, so the list is emptied to see only
    // those of the click.
    owner->heard.clear();
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(20, 15));
    // With no rows the click sends the one code 53, which lets the owner fill the list; no index
    // is asked for and no menu is built.
    EXPECT_EQ(owner->heard, std::vector<std::int64_t>{53});
    EXPECT_FALSE(popup->themenu);
}

TEST_F(LabelsAndPopups, APopUpStepsTwoRowsAndShowsTheLastForAnAnswerPastIt)
{
    makeCanvas(300, 100);
    auto owner = New<Owner>();
    owner->wid = 300;
    owner->hei = 100;
    canvas->adder(0, owner, 0, 0, false, false);
    auto popup = New<PopupscRA>();
    popup->s_name = QStringLiteral("mode");
    popup->wid = 150;
    popup->labeli = QStringLiteral("Mode");
    owner->adder(0, popup, 10, 10, false);
    popup->AddRow(QStringLiteral("Difference"), false);
    popup->AddRow(QStringLiteral("Sum"), false);
    // With this set to 2 and two rows, a click goes straight to the other row: 0 to 1, then back
    // to 0.
    popup->count2click = 2;
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(100, 15));
    EXPECT_EQ(owner->index, 1);
    clock.advanceTicks(40);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(100, 15));
    EXPECT_EQ(owner->index, 0);
    EXPECT_FALSE(popup->themenu) << "toggling opens no menu";

    owner->index = 7;
    // An index outside the rows is read as the nearest row: 7 gives 1, the last of two, and -4
    // below gives 0. Only an empty list reads as -1.
    EXPECT_EQ(popup->listn(), 1);
    EXPECT_EQ(popup->Text(), "Sum");
    const Ref<Pocture> picture = Globals::DNewPocture(popup->wid, popup->hei);
    auto recording = New<gfxtest::RecordingGrophics>(picture);
    popup->DrawContent(New<GrophicsCustom>(Ref<Grophics>(recording)), false, 0);
    // The caption is drawn in the context, the row in the box picture.
    ASSERT_EQ(recording->texts.size(), 1u);
    EXPECT_EQ(recording->texts[0].text, "Mode");
    EXPECT_EQ(popup->ADdTextv(0), " (5)");
    EXPECT_GT(popup->lastlw, 8);
    owner->index = -4;
    EXPECT_EQ(popup->listn(), 0);
    EXPECT_EQ(popup->textAs(-1), "Difference");
    // A row past the end gives the empty text here, not the last row as listn would.
    EXPECT_EQ(popup->textAs(5), "");
    // A text that matches no row picks row 0, which takes the owner from -4 to 0. The match
    // ignores case, so "SUM" finds "Sum".
    popup->SetlistnByText(QStringLiteral("nothing"));
    EXPECT_EQ(owner->index, 0);
    popup->SetlistnByText(QStringLiteral("SUM"));
    EXPECT_EQ(owner->index, 1);
}

TEST_F(LabelsAndPopups, APressBuildsTheMenuAndTheMainWindowSetsTheChoice)
{
    makeCanvas(300, 100);
    auto owner = New<Owner>();
    owner->wid = 300;
    owner->hei = 100;
    canvas->adder(0, owner, 0, 0, false, false);
    auto popup = New<PopupscRA>();
    popup->s_name = QStringLiteral("mode");
    popup->wid = 150;
    owner->adder(0, popup, 10, 10, false);
    for (const char* row : {"One", "Two", "Three"})
        popup->AddRow(QString::fromLatin1(row), false);
    popup->addedFunctions = QStringList{QStringLiteral("Edit...")};
    owner->index = 1;
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(100, 15));
    const Ref<DMenu> menu = popup->themenu;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, "mode");
    ASSERT_EQ(menu->CoUNT(), 5) << "three rows, a separator, one command";
    // The Tag carries the row number, by which a chosen item is traced back to its row.
    EXPECT_EQ(menu->Items[1]->Tag.IntegerValue(), 1);
    // The pop-up's width less the caption's, 0 here as there is none, and less 9: 141.
    EXPECT_EQ(menu->FixedWidth, 150 - 0 - 9);
    EXPECT_EQ(menu->popperra.Get(), popup);
    EXPECT_NE(std::find(owner->heard.begin(), owner->heard.end(), 2), owner->heard.end()) << "the owner shows it";
    EXPECT_NE(std::find(owner->heard.begin(), owner->heard.end(), 52), owner->heard.end());

    // Marking the third item alone does not tell the owner. The main window's step does, through
    // the pop-up the menu belongs to, and the index arrives with code 3.
    menu->SelectedItem(2);
    EXPECT_TRUE(mawmenus::interf_MenuSelection_popup(menu));
    EXPECT_EQ(owner->index, 2);
    // A menu that no pop-up opened is refused with false.
    EXPECT_FALSE(mawmenus::interf_MenuSelection_popup(New<DMenu>()));
}

TEST_F(LabelsAndPopups, GrabsOfLabelsAndPopUps)
{
    makeCanvas(260, 130);
    auto owner = New<Owner>();
    owner->wid = 260;
    owner->hei = 130;
    owner->index = 9; // past the last row: the box shows the last
    auto popup = New<PopupscRA>();
    popup->s_name = QStringLiteral("mode");
    popup->wid = 200;
    popup->labeli = QStringLiteral("Mode");
    for (const char* row : {"Difference", "Sum", "Product"})
        popup->AddRow(QString::fromLatin1(row), false);
    owner->adder(0, popup, 10, 10, false);
    std::int64_t top = 40;
    for (const std::int64_t align : {0, 1, 2}) {
        auto label = New<labelsc>();
        label->Constructor(QStringLiteral("A label too long for its box"), true);
        // Set after Constructor, which sizes the label to its text; the other way round the box
        // would fit and nothing would be cut.
        label->wid = 120;
        label->TextAlign = align;
        owner->adder(0, label, 10, top, false);
        top += 28;
    }
    // The container takes its controls before the canvas takes it.
    canvas->adder(0, owner, 0, 0, false, false);
    canvas->DrawAll(nullptr, false, 0);
    const QImage image = canvas->dbpv->pv->image();
    ASSERT_TRUE(guitest::saveScreen(QStringLiteral("ui-text"), QStringLiteral("labelspopups"), image));
    EXPECT_EQ(popup->Text(), "Product");
}

TEST_F(LabelsAndPopups, ADirectPopUpOpensItsMenuWhereItsHolderSays)
{
    struct Case {
        const char* what;
        bool inContainer;
        std::int64_t option;
        std::int64_t left, top;
    };
    // The popup stands at (10, 10) in a container at (20, 30), or at
    // (40, 60) on the canvas; no caption, so lastlw is 0.
    for (const Case& c : {Case{"on the canvas", false, 0, 40 - 11, 60 - 6},
                          Case{"in a container", true, 0, 10 - 11 < 4 ? 4 : 10 - 11, 30 + 10 - 6},
                          Case{"in a container, newer", true, 2017, 20 + 10, 30 + 10}}) {
        makeCanvas(400, 300);
        auto owner = New<Owner>();
        owner->wid = 200;
        owner->hei = 100;
        auto popup = New<PopupscRA>();
        popup->s_name = QStringLiteral("mode");
        popup->wid = 120;
        popup->AddRow(QStringLiteral("One"), false);
        popup->AddRow(QStringLiteral("Two"), false);
        popup->AddRow(QStringLiteral("Three"), false);
        popup->directlistn = true;
        popup->directlistn_option = c.option;
        if (c.inContainer) {
            owner->adder(0, popup, 10, 10, false);
            canvas->adder(0, owner, 20, 30, false, false);
        } else {
            canvas->adder(0, popup, 40, 60, false, false);
        }
        // Called directly with a point inside the pop-up, so no position on the canvas is needed,
        // which differs from case to case.
        popup->MouseDown(5, 5, false);
        ASSERT_TRUE(popup->themenu) << c.what;
        EXPECT_EQ(canvas->CurrentMenu, popup->themenu) << c.what;
        EXPECT_EQ(popup->themenu->left, c.left) << c.what;
        EXPECT_EQ(popup->themenu->top, c.top) << c.what;
        // The menu is closed before its canvas is taken down, and each case then starts on a
        // canvas of its own.
        canvas->StopMenu(false, false);
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

TEST_F(LabelsAndPopups, AScaledPopUpWidensItsArrowStripWithTheMenuTextSize)
{
    const Ref<pprefs> saved = Globals::Prefs;
    Globals::Prefs = New<pprefs>();
    Globals::Prefs->InitPrefs();
    // Two far-apart list colours give the strip a mixed colour that can be told from the pixel to
    // its left.
    MoreGlobals::ListColors[10] = platform::Color{0, 0, 200};
    MoreGlobals::ListColors[12] = platform::Color{250, 250, 0};
    const platform::Color strip = Colormods::Mix2Colors(MoreGlobals::ListColors[10], MoreGlobals::ListColors[12], 0.8);
    for (const std::int64_t size : {11, 22}) {
        Globals::Prefs->SetInt(QStringLiteral("cmenutextsize"), size);
        auto popup = New<PopupscRA>();
        popup->wid = 160;
        popup->hei = 40;
        popup->scaling_enabled = true;
        const Ref<Pocture> picture = Globals::DNewPocture(popup->wid, popup->hei);
        popup->DrawContent(New<GrophicsCustom>(picture), false, 0);
        const QImage box = popup->mainp->pv->image();
        // The strip is 20 wide at text size 11 and grows in step: at 22 it is 20 * 22 / 11 = 40.
        const int width = int(20 * size / 11);
        const auto isStrip = [&](int x) {
            // The mask drops the alpha byte, so only red, green and blue are compared.
            return (box.pixel(x, 1) & 0xFFFFFF) == (qRgb(strip.red, strip.green, strip.blue) & 0xFFFFFF);
        };
        // Column 140 is the strip's first at size 11 and 139 lies outside it; at size 22 these are
        // 120 and 119.
        EXPECT_TRUE(isStrip(160 - width)) << size;
        EXPECT_FALSE(isStrip(160 - width - 1)) << size;
    }
    Globals::Prefs = saved;
}
