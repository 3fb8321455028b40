// The note window on an injected 1440 x 900 screen: where it places itself,
// what its timer closes it for, and the press that brings its editing
// window to the front.
#include "noticestest.h"

#include "model/bridge/amo.h"
#include "model/bridge/recdonewin.h"
#include "ui/kit/dialogs/repwin.h"
#include "input/keys/keybmod.h"
#include "ui/main/maw.h"
#include "ui/kit/windows/fwindow.h"

#include <QLabel>

using namespace noticestest;
using platform::Ref;

namespace {

class NoteWindow : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedPosition = prefmo::interfaceltwh;
        prefmo::interfaceltwh = {0, 0, 0, 0};
        editor = new windowm();
        editor->resize(300, 200);
        other = new windowm();
        other->resize(300, 200);
    }
    void TearDown() override
    {
        if (repwin* note = repwin::current())
            note->close();
        keybmod::shortwinopen = keybmod::midiwinopen = false;
        keybmod::shortwin = keybmod::MidiWin = nullptr;
        amo::recdonewin1 = nullptr;
        amo::IsRecordingEditor = false;
        delete editor;
        delete other;
        prefmo::interfaceltwh = savedPosition;
        Fixture::TearDown();
    }
    std::array<std::int64_t, 4> savedPosition{};
    windowm* editor = nullptr;
    windowm* other = nullptr;
};

} // namespace

TEST_F(NoteWindow, PlacesItselfAtTheRightOfTheScreen)
{
    repwin::instance().Construct(QStringLiteral("Keyb Edit"), 0);
    QPointer<repwin> note = repwin::current();
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->pos(), QPoint(1440 - 210, 40));
    EXPECT_EQ(note->size(), QSize(190, 32));
    EXPECT_TRUE(note->IsFloating());
    EXPECT_TRUE(prefmo::repwinopen);
    EXPECT_EQ(note->lb1->text(), QStringLiteral("Keyb Edit"));
    const QImage image = shown(*note);
    save(QStringLiteral("note_window"), *note);
    EXPECT_GT(widgetstest::countOf(image, widgetstest::iconColour), 10);

    // A second request on the open note only changes its text and mode.
    repwin::instance().Construct(QStringLiteral("Controller Edit"), 1);
    EXPECT_EQ(repwin::current(), note.data());
    EXPECT_EQ(note->mode, 1);
}

// Each mode closes for its own editing window in front, not for another;
// the recorded-audio note also once no review window is left.
TEST_F(NoteWindow, ClosesWhenItsEditingWindowIsInFront)
{
    auto review = platform::New<RecDoneWin>();
    struct Case {
        const char* what;
        std::int64_t mode;
        bool reviewOpen;
    };
    for (const Case& c : {Case{"shortcut editor", 0, false}, Case{"MIDI learn", 1, false},
                          Case{"review window", 2, true}, Case{"review window gone", 2, false}}) {
        SCOPED_TRACE(c.what);
        keybmod::shortwinopen = c.mode == 0;
        keybmod::shortwin = c.mode == 0 ? editor : nullptr;
        keybmod::midiwinopen = c.mode == 1;
        keybmod::MidiWin = c.mode == 1 ? editor : nullptr;
        amo::IsRecordingEditor = c.mode == 2;
        amo::recdonewin1 = c.reviewOpen ? review : nullptr;
        review->window = editor;
        if (c.reviewOpen)
            review->Construct();
        repwin::instance().Construct(QStringLiteral("note"), c.mode);
        QPointer<repwin> note = repwin::current();
        note->Clear(other);
        if (c.mode != 2 || c.reviewOpen) {
            ASSERT_TRUE(note) << "closed for another window in front";
            note->Clear(nullptr);
            ASSERT_TRUE(note);
            note->Clear(editor);
        }
        EXPECT_TRUE(guitest::waitUntil([&] { return !note; }));
        EXPECT_FALSE(prefmo::repwinopen);
        review->Close();
    }
}

// A press brings the editing window to the front; the note's own timer
// then closes it within 400 ms. With the editor closed the press does
// nothing.
TEST_F(NoteWindow, PressBringsTheEditorForwardAndTheTimerClosesTheNote)
{
    keybmod::shortwinopen = true;
    keybmod::shortwin = editor;
    other->show();
    other->BringToFront();
    repwin::instance().Construct(QStringLiteral("Keyb Edit"), 0);
    QPointer<repwin> note = repwin::current();
    runTimers(450);
    ASSERT_TRUE(note);

    keybmod::shortwinopen = false;
    QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(50, 16));
    EXPECT_EQ(platform::WindowStack::Front(), other);

    keybmod::shortwinopen = true;
    QTest::mouseClick(note, Qt::LeftButton, {}, QPoint(50, 16));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Globals::fwindow(0), editor);
    EXPECT_TRUE(guitest::waitUntil([&] { return !note; }, 1000));
}

// The opener: with the main window in front the note shows for the first
// editing window open, in the order shortcut editor, MIDI learn, recording;
// an open note of that mode is left as it is; with another window in front
// nothing shows.
TEST_F(NoteWindow, OpenerShowsTheNoteForTheFirstEditingWindowOpen)
{
    const Ref<maw> savedMain = Globals::mainWindow;
    Globals::mainWindow = platform::New<maw>();
    Globals::mainWindow->window = platform::New<windowm>();
    windowm* main = Globals::mainWindow->window.get();
    main->show();
    main->BringToFront();

    keybmod::midiwinopen = true;
    amo::IsRecordingEditor = true;
    prefmo::setupfloatingwindtimer();
    ASSERT_TRUE(repwin::current());
    EXPECT_EQ(repwin::current()->lb1->text(), QStringLiteral("Controller Edit"));
    EXPECT_EQ(repwin::current()->mode, 1);

    keybmod::shortwinopen = true;
    prefmo::setupfloatingwindtimer();
    EXPECT_EQ(repwin::current()->lb1->text(), QStringLiteral("Keyb Edit"));
    repwin::current()->lb1->setText(QStringLiteral("unchanged"));
    prefmo::setupfloatingwindtimer();
    EXPECT_EQ(repwin::current()->lb1->text(), QStringLiteral("unchanged"));

    keybmod::shortwinopen = keybmod::midiwinopen = false;
    prefmo::setupfloatingwindtimer();
    EXPECT_EQ(repwin::current()->lb1->text(), QStringLiteral("Recorded Audio"));
    repwin::current()->close();
    ASSERT_TRUE(guitest::waitUntil([] { return !repwin::current(); }));

    other->show();
    other->BringToFront();
    prefmo::setupfloatingwindtimer();
    EXPECT_FALSE(repwin::current());

    main->hide();
    Globals::mainWindow = savedMain;
}
