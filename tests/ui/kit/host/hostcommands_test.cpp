// The host's commands for the focused control, the buttons pressed by their
// position, the effect displays of a layout pass and the queue of controls
// for the main window's canvas.
#include "inputtest.h"

#include "model/effects/effe.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/uiclasses.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/main/maw.h"

using namespace inputtest;
using platform::New;
using platform::Ref;

namespace {

// Stands in for an edit field: each override only writes its verb to the log, so a test can tell
// which requests arrived and in what order.
class Field : public editfieldsc {
public:
    void SelectAll() override { note("field:selectall"); }
    void Copy() override { note("field:copy"); }
    void Paste() override { note("field:paste"); }
    void FilePrint() override { note("field:print"); }
};

// Logs the save mode along with the verb, which shows that the number given to the canvas arrives
// unchanged.
class Holder : public plistertsyd {
public:
    // Must be set before the test hands over the focus with SetFocusUp; Field gets by without it.
    Holder() { s_AcceptFocus = true; }
    void EditSelectAllMenuItem() override { note("holder:selectall"); }
    void FileSaveSelectedPlaylisttoITunesMenuItem(std::int64_t mode) override
    {
        note("holder:save:" + QString::number(mode));
    }
};

// Logs the press and the validated action separately, so the order of the two calls is visible as
// well as the position of the press.
class Button : public genbutsc {
public:
    explicit Button(QString n) { s_name = std::move(n); }
    void MouseDown(std::int64_t x, std::int64_t y) override { note(s_name + ":down:" + xy(x, y)); }
    void UpActionValid() override { note(s_name + ":valid"); }
};

// A second kind of button that is triggered through press() alone and gets no position, unlike
// Button above.
class FourMode : public fourmodebuttonRA {
public:
    explicit FourMode(QString n) { s_name = std::move(n); }
    void press() override { note(s_name + ":press"); }
};

class Commands : public Fixture {
protected:
    void TearDown() override
    {
        // The main window pointer is global and outlasts the test, so it is cleared here before
        // the fixture takes down the canvas.
        Globals::mainWindow = nullptr;
        Fixture::TearDown();
    }
};

} // namespace

TEST_F(Commands, EditVerbsGoToTheFocusedControlOfAKindThatTakesThem)
{
    makeCanvas(300, 200, false);
    auto field = New<Field>();
    auto holder = New<Holder>();
    auto other = probe("other");
    canvas->adder(0, field, 0, 0, false, false);
    canvas->adder(0, holder, 50, 0, false, false);
    canvas->adder(0, other, 100, 0, false, false);
    // Sends the five commands in a fixed order, so a difference in the log comes from the focused
    // control alone.
    auto all = [this] {
        canvas->menuEditSelectAll();
        canvas->menucopy();
        canvas->menupaste();
        canvas->CallFilePrint();
        canvas->CallFileSaveSelectedPlaylistToItunes(2);
    };
    // Nothing has the focus yet, so the five commands must pass without a log line or a crash.
    all();
    EXPECT_TRUE(log.isEmpty());
    field->SetFocusUp();
    all();
    // The playlist save, fifth in the row, leaves no trace while an edit field has the focus.
    EXPECT_EQ(log, QStringList({"field:selectall", "field:copy", "field:paste", "field:print"}));
    log.clear();
    holder->SetFocusUp();
    all();
    // Copy, paste and print leave no trace here. The 2 is the mode that the lambda passes in.
    EXPECT_EQ(log, QStringList({"holder:selectall", "holder:save:2"}));
    log.clear();
    // A plain probe is neither kind of receiver. The command must be dropped and not fall back to
    // the field or holder that had the focus earlier.
    other->SetFocusUp();
    canvas->menuEditSelectAll();
    EXPECT_TRUE(log.isEmpty());

    // The window's own requests do not take the focus from an edit field.
    field->SetFocusUp();
    EXPECT_FALSE(canvas->Removefocus(1));
    EXPECT_EQ(canvas->focusedcontrol(), Ref<sc>(field));
    // With 0 the focus does go. The canvas's record and the control's own HasFocus flag must both
    // be cleared, or the two would disagree.
    EXPECT_TRUE(canvas->Removefocus(0));
    EXPECT_FALSE(canvas->focusedcontrol());
    EXPECT_FALSE(field->HasFocus);
}

TEST_F(Commands, ButtonsArePressedByTheirPlaceFromTheLeft)
{
    makeCanvas(300, 200, false);
    // The right button is added first on purpose: counting in the order of adding would make it
    // number 0 instead of number 1.
    auto right = New<Button>("right");
    // The size matters because the press lands in the middle, in the button's own coordinates: 60
    // / 2 = 30 and 20 / 2 = 10.
    right->wid = 60;
    right->hei = 20;
    auto left = New<FourMode>("left");
    auto hidden = New<Button>("hidden");
    canvas->adder(0, right, 200, 150, false, false);
    canvas->adder(0, left, 20, 150, false, false);
    canvas->adder(0, hidden, 0, 150, false, false);
    // At x = 0 this button would be number 0 if hidden buttons were counted, and would shift the
    // other two up by one.
    hidden->s_visible(false, false);
    canvas->pressBtn(0);
    canvas->pressBtn(1);
    // Only two visible buttons exist, so index 2 is past the end and must do nothing.
    canvas->pressBtn(2);
    EXPECT_EQ(log, QStringList({"left:press", "right:down:30,10", "right:valid"}));
}

TEST_F(Commands, LayoutPassWithdrawsEffectControlsAndHidesDevices)
{
    makeCanvas(300, 200, false);
    auto e1 = probe("e1");
    auto keep1 = probe("keep1");
    auto e2 = probe("e2");
    auto keep2 = probe("keep2");
    auto e3 = probe("e3");
    for (const auto& c : {e1, e2, e3})
        c->effectTag = 1;
    for (const auto& c : {e1, keep1, e2, keep2, e3})
        canvas->adder(0, c, 0, 0, false, false);
    // The tagged controls sit at both ends and in the middle of the list; the two untagged ones
    // must survive in their old order.
    canvas->RemoveEffects(2);
    EXPECT_EQ(canvas->Controls, (std::vector<Ref<sc>>{keep1, keep2}));
    // The canvas has been given no effect units so far, and the layout call answers 0.
    EXPECT_EQ(canvas->AddEffects(1, 2, 3, 4, 5), 0);

    // A parked unit placed again keeps its display; one not placed loses it.
    auto placed = New<effe>(0, 0);
    auto dropped = New<effe>(0, 0);
    canvas->adder(0, placed->Display(), 0, 0, false, false);
    // Called only so that the unit has a display; unlike the other one, it is never put on the
    // canvas.
    dropped->Display();
    canvas->effects = {placed, dropped};
    // With 0 the units leave the effects list, while both displays are parked in
    // effectdisptoremove. They are hidden but not yet given up.
    canvas->RemoveEffects(0);
    EXPECT_FALSE(placed->Displayp->s_Visibleget());
    EXPECT_TRUE(canvas->effects.empty());
    ASSERT_EQ(canvas->effectdisptoremove.size(), 2u);
    // Placing the display again has to happen before the parked list is cleared, since that is the
    // moment which decides whether a unit keeps its display.
    canvas->adder(0, placed->Displayp, 0, 0, false, false);
    canvas->effectdisptoremoveclear();
    EXPECT_TRUE(placed->Displayp);
    EXPECT_FALSE(dropped->Displayp);
    EXPECT_TRUE(canvas->effectdisptoremove.empty());

    // The three controls cover the cases: keep2 is a device on the canvas, keep1 is on the canvas
    // but no device, and elsewhere is a device that was never added. Only the first may be hidden.
    keep2->isUIDevice(0, true);
    auto elsewhere = probe("elsewhere");
    elsewhere->isUIDevice(0, true);
    elsewhere->s_visible(false, true);
    canvas->Uidevice_Controls_visible_false();
    EXPECT_TRUE(keep1->s_Visibleget());
    EXPECT_FALSE(keep2->s_Visibleget());
    EXPECT_TRUE(elsewhere->s_Visibleget());
}

TEST_F(Commands, QueuedControlsGoOntoTheMainCanvasOnce)
{
    UIclasses queue;
    auto a = probe("a");
    auto b = probe("b");
    queue.addtoPgui = {a, b};
    // No main window yet: they wait.
    queue.update_maw();
    // Without a main window the update must leave the queue alone; emptying it here would lose
    // both controls.
    EXPECT_EQ(queue.addtoPgui.size(), 2u);
    auto main = New<maw>();
    // The queue finds its canvas through the global main window, so interf is filled in before the
    // window is published.
    main->interf = makeCanvas(300, 200, false);
    Globals::mainWindow = main;
    queue.update_maw();
    EXPECT_TRUE(queue.addtoPgui.empty());
    EXPECT_EQ(canvas->Controls, (std::vector<Ref<sc>>{a, b}));
    // Going onto the canvas also marks the control as a device.
    EXPECT_TRUE(a->isUIDevice2);
    EXPECT_EQ(b->lef, 0);
    // The queue is empty by now, so a repeated update must not add the same controls again.
    queue.update_maw();
    EXPECT_EQ(canvas->Controls.size(), 2u);
    EXPECT_EQ(wavec_lastvalues().silentab, (std::array<double, 2>{0, 0}));
}
