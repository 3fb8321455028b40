// The Arrange panel on its floating window, built offscreen and driven by
// keys and the mouse: its layout with and without the destination pop-up,
// the number display's columns, typed numbers filling the number list, a
// row dragged to the front, the questions before "Restart", the remaining
// count, the number list control's own edges, and the playback options
// window storing its three settings. Grabs to build/screens/ui-rearrange-tabs/.
#include "tests/ui/kit/dialogs/dialogtest.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/popupscra.h"
#include "platform/timer.h"
#include "ui/lists/rearrange/freerect.h"
#include "ui/lists/rearrange/plainplainlistsc.h"
#include "ui/lists/rearrange/rearrangeplaybackoptionswin.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/lists/rearrange/secondrearrangemainnumdispsc.h"
#include "ui/lists/rearrange/secondrearrangesc.h"

#include <QTest>

using namespace dialogtest;
using platform::New;
using platform::Ref;

namespace {

const QString screens = QStringLiteral("ui-rearrange-tabs");
constexpr int barHeight = 16;

class ArrangePanel : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Globals::secondrearrange_destination = 0;
    }
    void TearDown() override
    {
        if (panel && panel->freerectp)
            panel->freerectp->Close();
        Fixture::TearDown();
    }
    // A panel on a model of `count` items named "Song 1" ... , shown.
    void open(std::int64_t count, bool withPopup = true)
    {
        // The window of the panel shown before holds that panel until it
        // closes.
        if (panel && panel->freerectp)
            panel->freerectp->Close();
        model = New<secondrearrange>();
        panel = New<secondrearrangesc>();
        panel->Construct(withPopup, withPopup);
        model->view = panel;
        panel->Setclass(model);
        for (std::int64_t i = 1; i <= count; ++i)
            model->addItem(QStringLiteral("Song %1").arg(i), nullptr);
        panel->ShowasWindow();
        ASSERT_TRUE(panel->freerectp);
    }
    windowm& win() { return *panel->freerectp->window(); }
    void type(const QString& keys)
    {
        for (const QChar c : keys)
            if (c == QLatin1Char('\n'))
                key(win(), Qt::Key_Return);
            else
                key(win(), Qt::Key_unknown, char(c.unicode()));
    }
    QStringList rows() const
    {
        QStringList out;
        for (const plainplainlistrow& row : panel->numlistp->list)
            out << row.t + QLatin1Char(' ') + row.cell2;
        return out;
    }
    // A point of the control on the window's canvas.
    static QPoint on(const Ref<sc>& control, int x, int y)
    {
        return QPoint(int(control->lef + x), int(control->topp + barHeight + y));
    }
    platform::Color pixel(const QImage& image, const Ref<sc>& control, int x, int y)
    {
        const QPoint p = on(control, x, y);
        return at(image, p.x(), p.y());
    }
    QString remaining() const
    {
        return panel->interfacEvents(QString(), {}, 1, 0, panel->remainlb, false, false).StringValue();
    }

    Ref<secondrearrange> model;
    Ref<secondrearrangesc> panel;
};

} // namespace

// The panel's controls lie where its layout puts them; without the pop-up
// the command column moves down and the "Destination" caption is gone.
TEST_F(ArrangePanel, LaysOutItsControlsWithAndWithoutTheDestinationPopup)
{
    struct Case {
        bool popup;
        int restartTop;
        int copyTop;
    };
    for (const Case& c : {Case{true, 400, 270}, Case{false, 447, 317}}) {
        SCOPED_TRACE(c.popup);
        open(12, c.popup);
        EXPECT_EQ(win().size(), QSize(800, 480 + barHeight));
        EXPECT_EQ(rectOf(panel->mainnumdispp), QRect(12, 12, 140, 456));
        EXPECT_EQ(rectOf(panel->numlistp), QRect(430, 12, 358, 416));
        EXPECT_EQ(rectOf(panel->doneb), QRect(696, 447, 92, 21));
        EXPECT_EQ(rectOf(panel->cancelb), QRect(592, 447, 92, 21));
        EXPECT_EQ(rectOf(panel->removeb), QRect(333, 381, 92, 21));
        EXPECT_EQ(rectOf(panel->unselectb), QRect(333, 407, 92, 21));
        EXPECT_EQ(rectOf(panel->remainlb), QRect(430, 448, 150, 20));
        EXPECT_EQ(panel->restartb->topp, c.restartTop);
        EXPECT_EQ(panel->copytextb->topp, c.copyTop);
        EXPECT_EQ(bool(panel->destinationpop), c.popup);
        if (c.popup)
            EXPECT_EQ(rectOf(panel->destinationpop), QRect(157, 448, 150, 20));
        EXPECT_EQ(panel->freerectp->timed->Period(), 333);
        EXPECT_EQ(panel->freerectp->timed->Mode(), platform::TimerMode::Multiple);
        panel->freerectp->Close();
        EXPECT_EQ(panel->freerectp->timed->Mode(), platform::TimerMode::Off) << "no ticks once closed";
    }
}

// The pop-up opens on the destination chosen last, counted in the full list
// with "Source Replace" first, and a choice is remembered in that count.
TEST_F(ArrangePanel, TheDestinationPopupOpensOnTheDestinationChosenLast)
{
    struct Case {
        std::int64_t remembered;
        bool sourceReplace;
        std::int64_t shown;
        const char* text;
    };
    for (const Case& c : {Case{3, true, 3, "New Playlist"}, Case{3, false, 2, "New Playlist"},
                          Case{0, false, 0, "Main Playlist"}, Case{0, true, 0, "Source Replace"}}) {
        SCOPED_TRACE(c.remembered);
        Globals::secondrearrange_destination = c.remembered;
        auto made = New<secondrearrangesc>();
        made->Construct(true, c.sourceReplace);
        EXPECT_EQ(made->destination_listn, c.shown);
        EXPECT_EQ(made->destinationpop->Text(), c.text);
    }
    auto withoutSource = New<secondrearrangesc>();
    withoutSource->Construct(true, false);
    withoutSource->destinationpop->listn(1);
    EXPECT_EQ(Globals::secondrearrange_destination, 2) << "\"Main Playlist Replace\" in the full list";
}

// With 12 items the left column is the cursor column first and offers 0 and
// 1 only; "2" is refused, "0", "7", Return confirm 07, and the list shows it
// with its name; the display then keeps the cursor in the left column again.
TEST_F(ArrangePanel, TypedNumbersFillTheNumberListAndTheDisplayFollows)
{
    open(12);
    const Ref<secondrearrangemainnumdispsc> display = panel->mainnumdispp;
    const platform::Color text = imageModul::ListColor_Text();
    const platform::Color back = imageModul::ListColor_Back();
    ASSERT_NE(text, back);
    QImage image = drawnCanvas(win());
    EXPECT_EQ(pixel(image, display, 35, 440), text) << "the cursor column";
    EXPECT_EQ(pixel(image, display, 105, 440), back) << "the column right of it";

    type(QStringLiteral("2"));
    EXPECT_EQ(model->numcharpos(), 0) << "no number 20 or above exists";
    type(QStringLiteral("1"));
    image = drawnCanvas(win());
    EXPECT_EQ(pixel(image, display, 35, 440), back) << "the typed column";
    EXPECT_EQ(pixel(image, display, 105, 440), text) << "the cursor moved right";
    type(QStringLiteral("\b"));
    EXPECT_EQ(model->numcharpos(), 0);

    EXPECT_EQ(remaining(), "Remaining: 12 of 12");
    type(QStringLiteral("07\n12\n"));
    EXPECT_EQ(rows(), (QStringList{"07 Song 7", "12 Song 12"}));
    EXPECT_EQ(remaining(), "Remaining: 10 of 12");
    image = drawnCanvas(win());
    const auto inked = [&](int row) {
        int n = 0;
        for (int x = 3; x < 120; ++x)
            for (int y = 3 + row * 19; y < 3 + (row + 1) * 19; ++y)
                n += pixel(image, panel->numlistp, x, y) != back;
        return n;
    };
    EXPECT_GT(inked(1), 30) << "the second row holds its number and name";
    EXPECT_EQ(inked(3), 0) << "the fourth row is empty";
    EXPECT_TRUE(guitest::saveScreen(screens, QStringLiteral("arrange"), image));
}

// A row dragged above the first goes to the front and is the chosen row:
// the next confirmed number replaces it.
TEST_F(ArrangePanel, ARowDraggedToTheFrontBecomesTheChosenRow)
{
    open(12);
    type(QStringLiteral("03\n05\n09\n"));
    const Ref<plainplainlistsc> list = panel->numlistp;
    const QPoint from = on(list, 40, 3 + 2 * 19 + 9);
    QWidget* canvas = canvasOf(win());
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    for (const int y : {40, 20, 6}) {
        clock.advanceTicks(3);
        QMouseEvent move(QEvent::MouseMove, QPointF(on(list, 40, y)), canvas->mapToGlobal(QPointF(on(list, 40, y))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, on(list, 40, 6));
    EXPECT_EQ(model->numlist, (std::vector<std::int64_t>{9, 3, 5}));
    EXPECT_EQ(model->selected_fromnumlist, 0);
    type(QStringLiteral("11\n"));
    EXPECT_EQ(model->numlist, (std::vector<std::int64_t>{11, 3, 5}));
}

// "Restart" asks first: Escape keeps the numbers, Return clears them.
TEST_F(ArrangePanel, RestartAsksBeforeItClearsTheNumbers)
{
    open(5);
    type(QStringLiteral("3\n1\n"));
    for (const auto& [answer, left] : {std::pair{Qt::Key_Escape, std::size_t(2)}, std::pair{Qt::Key_Return, std::size_t(0)}}) {
        whenShown([&, answer = answer](windowm& w) {
            EXPECT_EQ(w.size(), QSize(405, 150));
            EXPECT_TRUE(guitest::saveScreen(screens, QStringLiteral("arrange-confirm"), drawnCanvas(w)));
            key(w, answer);
        });
        clickAt(win(), on(panel->restartb, 40, 10).x(), on(panel->restartb, 40, 10).y());
        EXPECT_EQ(model->numlist.size(), left);
        EXPECT_EQ(panel->numlistp->count(), std::int64_t(left));
    }
}

// The list control alone: a Shift press with nothing chosen, or below the
// rows, touches no row outside the list; a wheel far past the end is pulled
// back at the next drawing; a list of no row height draws and takes presses
// without harm; the number display without items takes no key.
TEST_F(ArrangePanel, TheNumberListAndTheDisplayKeepToWhatTheyHold)
{
    auto list = New<plainplainlistsc>();
    list->Constructor();
    list->wid = 200;
    list->hei = 100;
    for (int i = 0; i < 3; ++i)
        list->addrow(QString::number(i), {}, false, QString());
    keys.shift = true;
    EXPECT_FALSE(list->MouseDown(20, 90, false)) << "below the rows";
    EXPECT_EQ(list->listn(), -1);
    EXPECT_TRUE(list->MouseDown(20, 3 + 18 + 5, false));
    EXPECT_EQ(list->listn(), 1) << "only the pressed row";
    list->MouseDown(20, 3 + 2 * 18 + 5, false);
    EXPECT_TRUE(list->list[1].selected && list->list[2].selected && !list->list[0].selected);
    keys.shift = false;

    auto big = Globals::newPocturev(200, 100, 32);
    const auto g = New<GrophicsCustom>(big);
    list->MouseWheel(0, 0, 0, 50);
    list->DrawContent(g, false, 0);
    EXPECT_EQ(list->scrollp, 0) << "three rows fit";
    list->rowheight = 0;
    list->DrawContent(g, false, 0);
    EXPECT_FALSE(list->MouseDown(20, 20, false));
    EXPECT_EQ(list->rowfromy(20), -1);

    // The number display without a model, or with no items, takes no key.
    auto display = New<secondrearrangemainnumdispsc>();
    display->wid = 140;
    display->hei = 100;
    EXPECT_FALSE(display->KeyDown(QStringLiteral("1")));
    display->DrawContent(g, false, 0);
    display->secondrearrangep = New<secondrearrange>();
    EXPECT_FALSE(display->KeyDown(QStringLiteral("\r")));
    display->DrawContent(g, false, 0);
}

// "Settings..." opens the options on the stored settings; "Done" stores the
// choices and the panel shows the names hidden at once.
TEST_F(ArrangePanel, ThePlaybackOptionsStoreTheirSettingsAndHideTheNames)
{
    open(3);
    type(QStringLiteral("2\n"));
    ASSERT_EQ(rows(), (QStringList{"2 Song 2"}));
    whenShown([&](windowm& w) {
        EXPECT_EQ(w.size(), QSize(416, 288));
        const Ref<rearrangeplaybackoptionswin> options = rearrangeplaybackoptionswin::instance();
        EXPECT_FALSE(options->hidenamesbox->Value());
        clickAt(w, 10 + 20, barHeight + 10 + 10);
        options->startpop->listn(3);
        EXPECT_TRUE(guitest::saveScreen(screens, QStringLiteral("arrange-options"), drawnCanvas(w)));
        clickAt(w, 311 + 40, barHeight + 240 + 10);
    });
    clickAt(win(), on(panel->playbacksettingsb, 40, 10).x(), on(panel->playbacksettingsb, 40, 10).y());
    EXPECT_FALSE(rearrangeplaybackoptionswin::exists());
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("secrea hidelabel"), 0), 1);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("rearrange start pos"), 0), 3);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("rearrange auto play"), 0), 0);
    EXPECT_EQ(rows(), (QStringList{"2 "})) << "the names are gone";
    EXPECT_DOUBLE_EQ(panel->Startpositionseconds(), 90);
}
