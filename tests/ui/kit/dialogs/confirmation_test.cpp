// The confirmation dialog of the library commands: its window and buttons
// by control state and pixels, the captions each opener asks for, and the
// command each key and button posts; the modal confirmation record.
#include "dialogtest.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/dialogs/areyousurewinskin.h"

using namespace dialogtest;
using platform::Ref;

namespace {

class ConfirmationDialog : public Fixture {
protected:
    void TearDown() override
    {
        if (areyousurewinskin::exists())
            areyousurewinskin::instance()->CloseWindow();
        Fixture::TearDown();
    }
    // The playlist question as the main window opens it.
    Ref<areyousurewinskin> askDelete(const Ref<platform::Object>& playlist)
    {
        const Ref<areyousurewinskin> dialog = areyousurewinskin::instance();
        dialog->Open("Are you sure you want to delete the playlist 'Friday'?", "deleteplaylist", playlist, "Cancel",
                     "Delete");
        return dialog;
    }
    Ref<areyousurewinskin> askRemove()
    {
        const Ref<areyousurewinskin> dialog = areyousurewinskin::instance();
        dialog->Open("Are you sure you want to remove the selected items from the library? ", "removelibrary", {});
        return dialog;
    }
};

} // namespace

// 380 x 122 with OK at (260, 86) and Cancel at (144, 86), both 106 x 22 and
// drawn there; the playlist question captions OK "Delete", the library
// question keeps "Yes".
TEST_F(ConfirmationDialog, ShowsItsQuestionAndButtons)
{
    struct Case {
        const char* name;
        bool playlist;
        const char* ok;
    };
    std::vector<QImage> okButtons;
    for (const Case& c : {Case{"confirm-delete-playlist", true, "Delete"}, Case{"confirm-remove-library", false, "Yes"}}) {
        SCOPED_TRACE(c.name);
        const Ref<areyousurewinskin> dialog = c.playlist ? askDelete(platform::New<platform::Object>()) : askRemove();
        windowm& w = *dialog->window();
        EXPECT_TRUE(w.isVisible()) << "shown without waiting";
        EXPECT_EQ(w.size(), QSize(380, 122));
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_EQ(w.windowTitle(), "Zembrio");
        EXPECT_EQ(rectOf(dialog->donebutton), QRect(260, 86, 106, 22));
        EXPECT_EQ(rectOf(dialog->cancelbutton), QRect(144, 86, 106, 22));
        EXPECT_EQ(dialog->donebutton->Labeli, c.ok);
        EXPECT_EQ(dialog->cancelbutton->Labeli, "Cancel");

        const QImage image = drawnCanvas(w);
        save(QString::fromLatin1(c.name), w);
        const platform::Color back = at(image, 2, 2);
        for (const QRect& r : {QRect(260, 86, 106, 22), QRect(144, 86, 106, 22)}) {
            EXPECT_NE(at(image, r.left() + 5, r.center().y()), back) << "a button inside " << r.x();
            EXPECT_EQ(at(image, r.right() + 2, r.center().y()), back) << "nothing right of " << r.x();
        }
        EXPECT_EQ(at(image, 254, 97), back) << "the gap between the buttons";
        okButtons.push_back(image.copy(260, 86, 106, 22));
        dialog->CloseWindow();
    }
    // The canvas shows the caption set after it was built.
    EXPECT_GT(widgetstest::differing(okButtons[0], okButtons[1]), 20) << "\"Delete\" and \"Yes\" are drawn";
}

// Escape and Cancel post the command with Value(0) false, Return and OK
// with true, Value(1) the playlist or, for the library question, nothing;
// every other key does nothing. Each answer closes the shared dialog.
TEST_F(ConfirmationDialog, PostsTheAnswerAsItsCommand)
{
    const auto playlist = platform::New<platform::Object>();
    struct Case {
        const char* what;
        bool playlist;
        std::function<void(ConfirmationDialog&, windowm&)> act;
        bool answer;
    };
    const std::vector<Case> cases{
        {"escape", true, [](ConfirmationDialog&, windowm& w) { key(w, Qt::Key_Escape); }, false},
        {"return", true, [](ConfirmationDialog&, windowm& w) { key(w, Qt::Key_Return); }, true},
        {"cancel button", true, [](ConfirmationDialog& t, windowm& w) { t.clickAt(w, 144 + 53, 97); }, false},
        {"ok button", true, [](ConfirmationDialog& t, windowm& w) { t.clickAt(w, 260 + 53, 97); }, true},
        {"library, return", false, [](ConfirmationDialog&, windowm& w) { key(w, Qt::Key_Return); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scripted.actions.clear();
        const Ref<areyousurewinskin> dialog = c.playlist ? askDelete(playlist) : askRemove();
        windowm& w = *dialog->window();
        for (auto [k, typed] : {std::pair{Qt::Key_Enter, char(0)}, std::pair{Qt::Key_A, 'a'},
                                std::pair{Qt::Key_Space, ' '}, std::pair{Qt::Key_Tab, char(0)}})
            key(w, k, typed);
        EXPECT_TRUE(scripted.actions.isEmpty()) << "other keys do nothing";
        EXPECT_TRUE(w.isVisible());
        c.act(*this, w);
        ASSERT_EQ(scripted.actions.size(), 1);
        const ActionContainer& posted = scripted.actions[0];
        EXPECT_EQ(posted.Action, c.playlist ? "deleteplaylist" : "removelibrary");
        EXPECT_EQ(posted.Value[0].BooleanValue(), c.answer);
        if (c.playlist)
            EXPECT_EQ(posted.Value[1].ObjectValue().get(), playlist.get());
        else
            EXPECT_TRUE(posted.Value[1].IsNull()) << "the library question sets no value";
        EXPECT_TRUE(dialog->IsClosed());
        EXPECT_FALSE(areyousurewinskin::exists()) << "the next request makes a new dialog";
        EXPECT_NE(areyousurewinskin::instance(), dialog);
        areyousurewinskin::instance()->CloseWindow();
    }
}

// The modal confirmation: a 405 x 150 window; the first button and Escape
// give 1, the second, Return and Enter 2.
TEST_F(ConfirmationDialog, TheModalConfirmationAnswersItsRecord)
{
    struct Case {
        Qt::Key key;
        bool yes;
    };
    for (const Case& c : {Case{Qt::Key_Escape, false}, Case{Qt::Key_Return, true}, Case{Qt::Key_Enter, true}}) {
        whenShown([&](windowm& w) {
            EXPECT_EQ(w.size(), QSize(405, 150));
            save("confirm-modal", w);
            key(w, c.key);
        });
        EXPECT_EQ(Globals::ConfirmModal("Replace the tempo mode?", "Keep", "Replace"), c.yes);
    }
    whenShown([&](windowm& w) { clickAt(w, 199 + 47, 121 + 10); });
    EXPECT_FALSE(Globals::ConfirmModal("Replace the tempo mode?", "Keep", "Replace"));
}

// Once the main window's action buffer is installed, posted commands go to
// it and no longer to the windows the drawn ones replaced.
TEST_F(ConfirmationDialog, PostedCommandsReachTheInstalledActionBuffer)
{
    QStringList executed;
    drawn.actionBuffer = [&executed](const ActionContainer& command) {
        executed << command.Action << command.Value[0].StringValue();
    };
    const Ref<areyousurewinskin> dialog = askRemove();
    key(*dialog->window(), Qt::Key_Return);
    EXPECT_EQ(executed, QStringList({"removelibrary", platform::Variant(true).StringValue()}));
    EXPECT_TRUE(scripted.actions.isEmpty());
    drawn.actionBuffer = nullptr;
}
