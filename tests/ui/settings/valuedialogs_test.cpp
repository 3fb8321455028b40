// The settings' dialog entry points on the real value dialog, text list
// editor and single-location chooser, driven by QTest keys and clicks on
// their host canvases: what a text question answers, what reaches the asking
// control and when, the caption each question shows, the button captions,
// the folder choice that ends in a named action, and the grouping-type
// editor; grabs of the value dialog to build/screens/ui-settings/.
#include "tests/ui/kit/dialogs/dialogtest.h"

#include "ui/dialogs/valuedialogs.h"
#include "model/songs/notes.h"
#include "platform/exceptions.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/dialogs/textlistedit.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/singlefilebrowserwin.h"

#include <QDir>

#include <memory>
#include <string_view>

using namespace dialogtest;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

const QString label = QStringLiteral("ui-settings");

// Writes down every answer it hears, in order, into a log that outlives it.
class Asker : public sc {
public:
    explicit Asker(std::shared_ptr<QStringList> into) : log(std::move(into)) {}
    void actione(std::int64_t code, const Variant& a, const Variant& b, const Variant& c, const Variant& d) override
    {
        *log << QStringLiteral("action") << QString::number(code) << a.StringValue() << b.StringValue()
             << c.StringValue() << d.StringValue();
    }
    void valueWinReturne(const QString& a, const QString& b) override { *log << QStringLiteral("return") << a << b; }
    std::shared_ptr<QStringList> log;
};

class ValueDialogs : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedTypes = prefmo::groupingTypesp;
    }
    void TearDown() override
    {
        if (valuewin::exists())
            valuewin::instance()->Closer();
        if (textListEdit::exists())
            textListEdit::instance()->Closer();
        FileBrowserModule::SetChooser({});
        FileBrowserModule::SingleLocation = nullptr;
        FileBrowserModule::LastSingleLocation = nullptr;
        prefmo::groupingTypesp = savedTypes;
        Fixture::TearDown();
    }
    static void type(windowm& w, const QString& text) { QTest::keyClicks(canvasOf(w), text); }
    // The value dialog's grab, saved under the name.
    static void grab(const QString& name, windowm& w)
    {
        EXPECT_TRUE(guitest::saveScreen(label, name, drawnCanvas(w)));
    }

    std::shared_ptr<QStringList> heard = std::make_shared<QStringList>();
    std::array<Ref<groupingTypeS>, 2> savedTypes;
};

// How a gesture ends the value dialog: keys in the field or the buttons.
using Ending = std::function<void(ValueDialogs&, windowm&)>;
const Ending escape = [](ValueDialogs&, windowm& w) { Fixture::key(w, Qt::Key_Escape); };
const Ending cancel = [](ValueDialogs& t, windowm& w) { t.clickControl(w, "cancelbutton"); };
const Ending enter = [](ValueDialogs&, windowm& w) { Fixture::key(w, Qt::Key_Return); };
const Ending done = [](ValueDialogs& t, windowm& w) { t.clickControl(w, "donebutton"); };

} // namespace

// Questions in a row on fresh dialogs: Escape and Cancel give back the text
// passed in, whatever the field holds; Return and Done the field's text,
// the empty text once the field was cleared. Each opens with the whole
// default selected (the first key replaces it) under the caption "value".
TEST_F(ValueDialogs, ValueAskAnswersTheDefaultWhenCancelledAndTheFieldWhenAccepted)
{
    struct Case {
        const char* what;
        QString typed;
        Ending end;
        QString answer;
    };
    const std::vector<Case> cases{
        {"escape after typing", "99", escape, "suntitled"},
        {"cancel after typing", "99", cancel, "suntitled"},
        {"return after a cancel", "Groove 2", enter, "Groove 2"},
        {"done", "7", done, "7"},
        {"field cleared, return", "", enter, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString caption;
        whenShown([&](windowm& w) {
            const Ref<valuewin> dialog = valuewin::instance();
            caption = dialog->nametitle->TextValue;
            EXPECT_EQ(dialog->NameField->SelLength(), 9) << "the default is selected whole";
            if (c.typed.isEmpty())
                key(w, Qt::Key_Backspace);
            else
                type(w, c.typed);
            if (c.answer == "7")
                grab(QStringLiteral("valueask-typed"), w);
            c.end(*this, w);
        });
        EXPECT_EQ(prefmo::valueAsk(QStringLiteral("suntitled")), c.answer);
        EXPECT_EQ(caption, "value");
        EXPECT_FALSE(valuewin::exists()) << "closed: the next question starts afresh";
    }
}

// valueAskwait blocks until the dialog closes; an accepted answer has
// reached the control by then, as its action (code 2, the action name, the
// text, the extra value, 0) and then its valueWinReturn. Cancel, Escape and
// a control of none deliver nothing, and the dialog closes all the same.
TEST_F(ValueDialogs, ValueAskwaitDeliversToTheControlBeforeItReturns)
{
    struct Case {
        const char* what;
        bool control;
        Ending end;
        QStringList delivered;
    };
    const QStringList accepted{"action", "2", "edit value", "12.5", "3", "0", "return", "edit value", "12.5"};
    const std::vector<Case> cases{
        {"done", true, done, accepted},
        {"return", true, enter, accepted},
        {"cancel", true, cancel, {}},
        {"escape", true, escape, {}},
        {"no control, done", false, done, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard->clear();
        const auto asker = New<Asker>(heard);
        bool returned = false;
        bool answeredWhileWaiting = false;
        whenShown([&](windowm& w) {
            const Ref<valuewin> dialog = valuewin::instance();
            EXPECT_EQ(dialog->nametitle->TextValue, "Rate");
            EXPECT_EQ(dialog->action1, "edit value");
            EXPECT_EQ(dialog->tmode, 0);
            if (std::string_view(c.what) == "done")
                grab(QStringLiteral("valueaskwait-caption"), w);
            type(w, "12.5");
            c.end(*this, w);
            answeredWhileWaiting = !returned;
        });
        prefmo::valueAskwait(QStringLiteral("120"), QStringLiteral("edit value"), c.control ? asker : nullptr,
                             Variant(std::int64_t(3)), QStringLiteral("Rate"));
        returned = true;
        EXPECT_TRUE(answeredWhileWaiting) << "the call waited for the dialog";
        EXPECT_EQ(*heard, c.delivered);
        EXPECT_FALSE(valuewin::exists());
    }

    // A text question after a question under another caption shows "value".
    QString caption;
    whenShown([&](windowm& w) {
        caption = valuewin::instance()->nametitle->TextValue;
        grab(QStringLiteral("valueask-after-caption"), w);
        key(w, Qt::Key_Escape);
    });
    EXPECT_EQ(prefmo::valueAsk(QStringLiteral("1")), "1");
    EXPECT_EQ(caption, "value");
}

// The non-blocking question returns with the dialog open; the answer comes
// when the user ends it, with an empty extra value.
TEST_F(ValueDialogs, ValueAskwaitnonmodalReturnsAtOnceAndAnswersLater)
{
    const auto asker = New<Asker>(heard);
    prefmo::valueAskwaitnonmodal(QStringLiteral("0.5"), QStringLiteral("point value"), asker,
                                 QStringLiteral("Value"));
    ASSERT_TRUE(valuewin::exists());
    const Ref<valuewin> dialog = valuewin::instance();
    windowm& w = *dialog->window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(heard->isEmpty());
    EXPECT_EQ(dialog->nametitle->TextValue, "Value");
    EXPECT_TRUE(dialog->addit.IsNull());
    type(w, "0.75");
    key(w, Qt::Key_Return);
    EXPECT_EQ(*heard, QStringList({"action", "2", "point value", "0.75", "", "0", "return", "point value", "0.75"}));
    EXPECT_FALSE(valuewin::exists());
}

// The captions go on in order: with the second button missing the first
// keeps its new caption and the missing one raises.
TEST_F(ValueDialogs, OkCancelLabelsSetsBothCaptionsInOrder)
{
    const auto first = New<genbutsc>();
    const auto second = New<genbutsc>();
    prefmo::okCancelLabels(first, second, QStringLiteral("Disagree"), QStringLiteral("Agree"));
    EXPECT_EQ(first->Labeli, "Disagree");
    EXPECT_EQ(second->Labeli, "Agree");

    const auto alone = New<genbutsc>();
    EXPECT_THROW(prefmo::okCancelLabels(alone, nullptr, QStringLiteral("A"), QStringLiteral("B")),
                 platform::MissingObjectException);
    EXPECT_EQ(alone->Labeli, "A");
}

// The folder choice returns before the chooser comes up; a confirmed folder
// is kept and the action goes to the main window's action buffer with the
// chooser; a cancel leaves both alone.
TEST_F(ValueDialogs, SelectFolderChoosesAFolderAndPostsTheNamedAction)
{
    const auto target = New<platform::FolderItem>(QDir::homePath());
    std::vector<FileBrowserModule::ChooserRequest> asked;
    Ref<platform::FolderItem> answer = target;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        asked.push_back(request);
        return answer;
    });
    const auto settle = [&] { QTRY_COMPARE_WITH_TIMEOUT(SingleFileBrowserWin::exists(), false, 2000); };

    prefmo::selectfoldersc(QStringLiteral("copy to"));
    EXPECT_TRUE(asked.empty()) << "the call does not wait for the choice";
    settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mode, 1) << "a folder is chosen";
    EXPECT_EQ(FileBrowserModule::SingleLocation, target);
    EXPECT_EQ(FileBrowserModule::LastSingleLocation, target);
    ASSERT_EQ(scripted.actions.size(), 1);
    EXPECT_EQ(scripted.actions[0].Action, "copy to");
    EXPECT_TRUE(platform::IsA<SingleFileBrowserWin>(scripted.actions[0].Value[0].ObjectValue()));

    answer = nullptr;
    prefmo::selectfoldersc(QStringLiteral("move to"));
    settle();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].initial, target) << "it starts where the last choice ended";
    ASSERT_EQ(scripted.actions.size(), 2);
    EXPECT_EQ(scripted.actions[1].Action, "move to cancel") << "a cancel posts the action's cancel";
    EXPECT_EQ(FileBrowserModule::SingleLocation, target);
}

// The editor opens on a copy of the list in its order; "Done" stores the
// rows: an empty list stays empty, a list whose rows were all deleted
// becomes empty. An index other than 0 or 1 raises and opens nothing.
TEST_F(ValueDialogs, EditGroupingTypesEditsACopyOfTheList)
{
    const auto clickOn = [this](const sc& c) {
        clock.advanceTicks(60);
        QTest::mouseClick(textListEdit::instance()->Main->canvas(), Qt::LeftButton, {},
                          QPoint(int(c.lef + c.wid / 2), int(c.topp + c.hei / 2)));
    };
    struct Case {
        const char* what;
        QStringList names;
        int deleted;
    };
    for (const Case& c : {Case{"empty", {}, 0}, Case{"two, both deleted", {"Vocal", "Dub"}, 2}}) {
        SCOPED_TRACE(c.what);
        auto list = New<groupingTypeS>();
        list->types = c.names;
        prefmo::groupingTypesp[1] = list;
        prefmo::editGroupingTypes(1);
        ASSERT_TRUE(textListEdit::exists());
        const Ref<textListEdit> editor = textListEdit::instance();
        EXPECT_TRUE(editor->window()->isVisible());
        EXPECT_EQ(editor->rowsA, c.names) << "the rows in the list's order";
        EXPECT_EQ(editor->id, "gtype");
        EXPECT_EQ(editor->idint, 1);
        EXPECT_FALSE(editor->returnto);
        for (int i = 0; i < c.deleted; ++i) {
            clock.advanceTicks(60);
            QTest::mouseClick(editor->Main->canvas(), Qt::LeftButton, {}, QPoint(16 + 60, 30 + 9));
            clickOn(*editor->deletebutton);
        }
        EXPECT_EQ(list->types, c.names) << "the list stays until the editor closes";
        clickOn(*editor->donebutton);
        EXPECT_FALSE(textListEdit::exists());
        EXPECT_TRUE(prefmo::groupingTypesp[1]->types.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    for (std::int64_t index : {-1, 2}) {
        EXPECT_THROW(prefmo::editGroupingTypes(index), platform::OutOfRangeException) << index;
        EXPECT_FALSE(textListEdit::exists()) << index;
    }
}
