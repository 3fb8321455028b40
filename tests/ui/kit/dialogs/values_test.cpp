// The value and name dialogs on real windows: their two layouts, what OK,
// Return, Cancel and Escape deliver to the asking control, to the main
// window or to a modal opener, and that a control torn down before the
// answer hears nothing.
#include "dialogtest.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "base/dialogs/valueask.h"
#include "platform/timer.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/labels/labelsc.h"

#include <memory>

using namespace dialogtest;
using platform::New;
using platform::Ref;

namespace {

// Writes the answers it hears into a log that outlives it.
class Receiver : public sc {
public:
    explicit Receiver(std::shared_ptr<QStringList> into) : log(std::move(into)) {}
    void actione(std::int64_t code, const platform::Variant& a, const platform::Variant& b,
                 const platform::Variant& c, const platform::Variant& d) override
    {
        *log << QString::number(code) << a.StringValue() << b.StringValue() << c.StringValue() << d.StringValue();
    }
    void valueWinReturne(const QString& a, const QString& b) override { *log << "return" << a << b; }
    std::shared_ptr<QStringList> log;
};

class EntryDialogs : public Fixture {
protected:
    void TearDown() override
    {
        if (valuewin::exists())
            valuewin::instance()->Closer();
        if (namewinSkin::exists())
            namewinSkin::instance()->Closer();
        Fixture::TearDown();
    }
    // Types the text into the focused field of the window.
    static void type(windowm& w, const QString& text) { QTest::keyClicks(canvasOf(w), text); }

    std::shared_ptr<QStringList> heard = std::make_shared<QStringList>();
};

} // namespace

// One text: 350 x 98 with the buttons at top 68; two values: 350 x 138 with
// the buttons at top 108 and the second title and field placed.
TEST_F(EntryDialogs, TheValueDialogsTwoLayouts)
{
    struct Case {
        const char* name;
        bool twoValues;
        int height;
        int buttonTop;
    };
    for (const Case& c : {Case{"value-one-text", false, 98, 68}, Case{"value-two-values", true, 138, 108}}) {
        SCOPED_TRACE(c.name);
        const Ref<valuewin> dialog = valuewin::instance();
        if (c.twoValues)
            dialog->Construct(New<Receiver>(heard), 12, -3);
        else
            dialog->Construct(New<Receiver>(heard), QStringLiteral("128.5"), QStringLiteral("changebpm"));
        windowm& w = *dialog->window();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.size(), QSize(350, c.height));
        EXPECT_EQ(w.pg()->canvas()->size(), QSize(350, c.height));
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_EQ(w.pg()->bd->width(), 350);
        EXPECT_EQ(w.pg()->bd->height(), c.height) << "the background covers the grown window";
        EXPECT_EQ(rectOf(dialog->donebutton), QRect(144, c.buttonTop, 106, 22));
        EXPECT_EQ(rectOf(dialog->cancelbutton), QRect(33, c.buttonTop, 106, 22));
        EXPECT_EQ(rectOf(dialog->NameField), QRect(10, 34, 240, 20));
        EXPECT_EQ(bool(control(w, "NameField2")), c.twoValues);
        EXPECT_EQ(w.pg()->focusedcontrol(), Ref<sc>(dialog->NameField));
        const QImage image = drawnCanvas(w);
        save(QString::fromLatin1(c.name), w);
        const platform::Color back = at(image, 345, 5);
        EXPECT_NE(at(image, 144 + 5, c.buttonTop + 11), back) << "OK is drawn";
        EXPECT_NE(at(image, 33 + 5, c.buttonTop + 11), back) << "Cancel is drawn";
        EXPECT_EQ(at(image, 345, c.height - 3), back) << "no bare strip at the bottom";
        dialog->Closer();
        EXPECT_FALSE(valuewin::exists());
    }
}

// Typed into the real fields and confirmed by the OK button or Return: the
// one-text form delivers the text exactly as typed under the action name,
// the two-value form the numbers the texts start with.
TEST_F(EntryDialogs, TheValueDialogDeliversWhatWasTyped)
{
    struct Case {
        const char* what;
        bool twoValues;
        QString first;
        QString second;
        bool byButton;
        QStringList delivered;
    };
    const std::vector<Case> cases{
        {"two values", true, "12abc", "", true, {"3", "12", "0", "extra", "0"}},
        {"two values, Return", true, "7.5", "-2x", false, {"3", "7.5", "-2", "extra", "0"}},
        {"one text", false, " 12 bpm ", {}, true, {"2", "changebpm", " 12 bpm ", "extra", "0", "return", "changebpm", " 12 bpm "}},
        {"one text emptied, Return", false, "", {}, false, {"2", "changebpm", "", "extra", "0", "return", "changebpm", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard->clear();
        const auto receiver = New<Receiver>(heard);
        const Ref<valuewin> dialog = valuewin::instance();
        dialog->addit = platform::Variant(QStringLiteral("extra"));
        if (c.twoValues)
            dialog->Construct(receiver, 1, 2);
        else
            dialog->Construct(receiver, QStringLiteral("120"), QStringLiteral("changebpm"));
        windowm& w = *dialog->window();
        key(w, Qt::Key_Backspace); // the preset is selected: it goes
        type(w, c.first);
        if (c.twoValues) {
            clickControl(w, "NameField2");
            dialog->NameField2->SelectAll();
            key(w, Qt::Key_Backspace);
            type(w, c.second);
        }
        EXPECT_EQ(dialog->NameField->Text(), c.first);
        if (c.byButton)
            clickControl(w, "donebutton");
        else
            key(w, Qt::Key_Return);
        EXPECT_EQ(*heard, c.delivered);
        EXPECT_EQ(dialog->buttonpressed, 2);
        EXPECT_FALSE(valuewin::exists()) << "closed after delivering";
    }

    // Cancel and Escape deliver nothing.
    for (bool byButton : {true, false}) {
        heard->clear();
        const Ref<valuewin> dialog = valuewin::instance();
        dialog->Construct(New<Receiver>(heard), QStringLiteral("5"), QStringLiteral("rate"));
        if (byButton)
            clickControl(*dialog->window(), "cancelbutton");
        else
            key(*dialog->window(), Qt::Key_Escape);
        EXPECT_TRUE(heard->isEmpty());
        EXPECT_EQ(dialog->buttonpressed, 1);
        EXPECT_FALSE(valuewin::exists());
    }
}

// The modal value request: Escape (or Cancel) gives back the text it was
// given, Return the text typed; each request closes the dialog.
TEST_F(EntryDialogs, TheModalValueRequest)
{
    struct Case {
        const char* what;
        std::function<void(EntryDialogs&, windowm&)> act;
        QString answer;
    };
    const std::vector<Case> cases{
        {"escape", [](EntryDialogs&, windowm& w) { type(w, "99"), key(w, Qt::Key_Escape); }, "1,2,3"},
        {"cancel", [](EntryDialogs& t, windowm& w) { type(w, "99"), t.clickControl(w, "cancelbutton"); }, "1,2,3"},
        {"return", [](EntryDialogs&, windowm& w) { type(w, "4,5"), key(w, Qt::Key_Return); }, "4,5"},
        {"ok", [](EntryDialogs& t, windowm& w) { type(w, "6"), t.clickControl(w, "donebutton"); }, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        whenShown([&](windowm& w) {
            save("value-modal", w);
            c.act(*this, w);
        });
        EXPECT_EQ(prefmo::valueAsk(QStringLiteral("1,2,3")), c.answer);
        EXPECT_FALSE(valuewin::exists());
    }
}

// The name dialog: 500 x 76, the field across it with OK under its right
// end and Cancel 4 pixels left of OK.
TEST_F(EntryDialogs, TheNameDialogsLayout)
{
    const Ref<namewinSkin> dialog = namewinSkin::instance();
    dialog->Construct();
    dialog->Preset(QStringLiteral("New Playlist"));
    dialog->action = QStringLiteral("newplaylistnamed");
    dialog->ShowModeless();
    windowm& w = *dialog->window();
    EXPECT_EQ(w.size(), QSize(500, 76));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.windowTitle(), "Zembrio");
    EXPECT_EQ(rectOf(dialog->NameField), QRect(10, 10, 480, 20));
    EXPECT_EQ(rectOf(dialog->donebutton), QRect(384, 38, 106, 22));
    EXPECT_EQ(rectOf(dialog->cancelbutton), QRect(274, 38, 106, 22));
    EXPECT_EQ(dialog->NameField->SelLength(), 12) << "the preset is selected as a whole";
    EXPECT_EQ(w.pg()->focusedcontrol(), Ref<sc>(dialog->NameField));
    save("name-dialog", w);
}

// Posted answers: without a receiver the command goes to the main window
// with true, actionval and the name with its blanks; with one the control
// hears code 54 and no command is posted; Cancel and Escape deliver nothing.
TEST_F(EntryDialogs, TheNameDialogPostsItsAnswer)
{
    const auto playlist = New<platform::Object>();
    struct Case {
        const char* what;
        bool receiver;
        std::function<void(EntryDialogs&, windowm&)> end;
        bool delivered;
    };
    const std::vector<Case> cases{
        {"main window, OK", false, [](EntryDialogs& t, windowm& w) { t.clickControl(w, "donebutton"); }, true},
        {"main window, Return", false, [](EntryDialogs&, windowm& w) { key(w, Qt::Key_Return); }, true},
        {"main window, Escape", false, [](EntryDialogs&, windowm& w) { key(w, Qt::Key_Escape); }, false},
        {"control, Return", true, [](EntryDialogs&, windowm& w) { key(w, Qt::Key_Return); }, true},
        {"control, Cancel", true, [](EntryDialogs& t, windowm& w) { t.clickControl(w, "cancelbutton"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard->clear();
        scripted.actions.clear();
        const auto receiver = New<Receiver>(heard);
        const Ref<namewinSkin> dialog = namewinSkin::instance();
        dialog->Construct();
        dialog->Preset(QStringLiteral("Friday"));
        dialog->action = c.receiver ? QStringLiteral("renametopfolder") : QStringLiteral("renameplaylist");
        if (c.receiver)
            dialog->returnto(receiver);
        else
            dialog->actionval = playlist;
        dialog->ShowModeless();
        windowm& w = *dialog->window();
        type(w, "  Road Trip ");
        c.end(*this, w);
        EXPECT_FALSE(namewinSkin::exists()) << "closed";
        if (!c.delivered) {
            EXPECT_TRUE(heard->isEmpty());
            EXPECT_TRUE(scripted.actions.isEmpty());
        } else if (c.receiver) {
            EXPECT_EQ(*heard, QStringList({"54", "renametopfolder", "  Road Trip ", "", "0"}));
            EXPECT_TRUE(scripted.actions.isEmpty()) << "no command for a control's request";
        } else {
            ASSERT_EQ(scripted.actions.size(), 1);
            const ActionContainer& posted = scripted.actions[0];
            EXPECT_EQ(posted.Action, "renameplaylist");
            EXPECT_TRUE(posted.Value[0].BooleanValue());
            EXPECT_EQ(posted.Value[1].ObjectValue().get(), playlist.get());
            EXPECT_EQ(posted.Value[2].StringValue(), "  Road Trip ");
        }
    }
    // After any close the next request starts afresh.
    const Ref<namewinSkin> fresh = namewinSkin::instance();
    EXPECT_TRUE(fresh->action.isEmpty());
    EXPECT_FALSE(fresh->justHide);
    EXPECT_TRUE(fresh->actionval.IsNull());
    EXPECT_FALSE(fresh->returnto());
}

// Renaming waits for the name: OK and Return give the typed name, Cancel
// and Escape the empty text.
TEST_F(EntryDialogs, RenamingWaitsForTheNameDialog)
{
    struct Case {
        const char* what;
        std::function<void(EntryDialogs&, windowm&)> act;
        QString answer;
    };
    const std::vector<Case> cases{
        {"ok", [](EntryDialogs& t, windowm& w) { type(w, "Chill "), t.clickControl(w, "donebutton"); }, "Chill "},
        {"return", [](EntryDialogs&, windowm& w) { type(w, "Late"), key(w, Qt::Key_Return); }, "Late"},
        {"cancel", [](EntryDialogs& t, windowm& w) { type(w, "Late"), t.clickControl(w, "cancelbutton"); }, ""},
        {"escape", [](EntryDialogs&, windowm& w) { key(w, Qt::Key_Escape); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pointer = QPoint(300, 200);
        whenShown([&](windowm& w) {
            EXPECT_EQ(w.pos(), QPoint(300, 200)) << "at the pointer";
            c.act(*this, w);
        });
        EXPECT_EQ(Globals::renameThis(QStringLiteral("Old Name")), c.answer);
        EXPECT_FALSE(namewinSkin::exists());
    }
}

// A receiver torn down with its canvas before the answer hears nothing, and
// the dialog closes as usual.
TEST_F(EntryDialogs, AnAnswerForATornDownControlIsDropped)
{
    for (bool valueDialog : {true, false}) {
        SCOPED_TRACE(valueDialog ? "value dialog" : "name dialog");
        heard->clear();
        scripted.actions.clear();
        auto holder = New<pgui>();
        holder->canvas()->resize(100, 40);
        holder->Construct();
        auto receiver = New<Receiver>(heard);
        holder->adder(0, receiver, 0, 0, false, false);
        windowm* w = nullptr;
        if (valueDialog) {
            valuewin::instance()->Construct(receiver, QStringLiteral("5"), QStringLiteral("rate"));
            w = valuewin::instance()->window();
        } else {
            const Ref<namewinSkin> dialog = namewinSkin::instance();
            dialog->Construct();
            dialog->Preset(QStringLiteral("Top"));
            dialog->action = QStringLiteral("renametopfolder");
            dialog->returnto(receiver);
            dialog->ShowModeless();
            w = dialog->window();
        }
        const platform::WeakRef<sc> watch = receiver;
        receiver = nullptr;
        holder->Destruct(0);
        holder = nullptr;
        EXPECT_FALSE(watch) << "the dialog does not keep the control alive";
        clickControl(*w, "donebutton");
        EXPECT_TRUE(heard->isEmpty());
        EXPECT_TRUE(scripted.actions.isEmpty()) << "nor does the answer go to the main window";
        EXPECT_FALSE(valuewin::exists());
        EXPECT_FALSE(namewinSkin::exists());
    }
}

// The shared instances: hiding keeps the value dialog with its properties
// and its caret timer running; a second name request takes over the open
// dialog, and the first is never answered.
TEST_F(EntryDialogs, SharedInstancesLiveUntilTheyClose)
{
    const Ref<valuewin> dialog = valuewin::instance();
    EXPECT_EQ(dialog->Timer1->Period(), 222);
    EXPECT_EQ(dialog->Timer1->Mode(), platform::TimerMode::Multiple);
    dialog->tmode = 1;
    dialog->Construct(nullptr, QStringLiteral("5"), QStringLiteral("rate"));
    key(*dialog->window(), Qt::Key_Return);
    EXPECT_FALSE(dialog->IsVisible()) << "modal use only hides";
    ASSERT_TRUE(valuewin::exists());
    EXPECT_EQ(valuewin::instance(), dialog) << "a hidden dialog is reused";
    EXPECT_EQ(dialog->tmode, 1);
    EXPECT_EQ(dialog->Timer1->Mode(), platform::TimerMode::Multiple) << "its timer runs while hidden";
    dialog->Closer();
    EXPECT_FALSE(valuewin::exists());
    EXPECT_EQ(valuewin::instance()->tmode, 0) << "a fresh one after the close";

    const auto first = New<Receiver>(heard);
    const auto second = New<Receiver>(heard);
    for (const auto& [receiver, action] : {std::pair{first, "newtopfolder"}, std::pair{second, "renametopfolder"}}) {
        const Ref<namewinSkin> name = namewinSkin::instance();
        name->Construct();
        name->Preset(QStringLiteral("Top"));
        name->action = QString::fromLatin1(action);
        name->returnto(receiver);
        name->ShowModeless();
    }
    windowm& w = *namewinSkin::instance()->window();
    EXPECT_EQ(w.pg()->Controls.size(), 3u) << "the canvas is built once";
    key(w, Qt::Key_Return);
    EXPECT_EQ(*heard, QStringList({"54", "renametopfolder", "Top", "", "0"})) << "only the second request is answered";
}
