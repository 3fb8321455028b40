// The "Edit" menu's windows and verbs on the whole main window: each
// settings window is built and shown, the shortcut editor and the MIDI learn
// window close each other and an open one only comes to the front, and the
// clipboard verbs reach the control that has the focus.
#include "tests/ui/keysmenus/menus2/menus2test.h"

#include "model/bridge/pmidimodule.h"
#include "ui/dialogs/colors/colorcodewin.h"
#include "ui/dialogs/colors/colorwin.h"
#include "ui/dialogs/midi/midiwin.h"
#include "ui/dialogs/playbackoptionswin.h"
#include "ui/dialogs/recordedwindows.h"
#include "ui/dialogs/shortcuts/shortwin.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/dialogs/shortwinb.h"
#include "ui/dialogs/songsamplerwin.h"
#include "ui/transitions/fadeeditor/fadewin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "input/keys/keybmod.h"
#include "base/undo/undomodule.h"
#include "ui/library/tabs/devicetabwin.h"
#include "ui/library/tabs/tabwin.h"
#include "ui/library/librarycontainer.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

class EditSettings : public menus2test::Fixture {
protected:
    void SetUp() override
    {
        menus2test::Fixture::SetUp();
        keybmod::shortwinopen = false;
        keybmod::midiwinopen = false;
    }
    void TearDown() override
    {
        keybmod::shortwinopen = false;
        keybmod::midiwinopen = false;
        menus2test::Fixture::TearDown();
    }
};

// Counts the verbs it is given.
class VerbCounter : public sc {
public:
    void Acut() override { ++verbs["cut"]; }
    void ACopy() override { ++verbs["copy"]; }
    void APaste() override { ++verbs["paste"]; }
    void ASelectAll() override { ++verbs["select all"]; }
    void ADeselectAll() override { ++verbs["deselect all"]; }
    std::map<std::string, int> verbs;
};

TEST_F(EditSettings, EachSettingsWindowIsBuiltThenShown)
{
    // The fade editor opens built and shown; Done closes it.
    run(QStringLiteral("Edit"), QStringLiteral("Transitions..."));
    ASSERT_TRUE(FadeWin::exists());
    EXPECT_TRUE(FadeWin::instance()->window()->isVisible());
    FadeWin::instance()->Done();
    QTest::qWait(1);
    EXPECT_FALSE(FadeWin::exists());
    // The small windows open built and shown; each closes again.
    struct Shown {
        const char* title;
        const char* item;
        std::function<DrawnDialog*()> open;
    };
    const Shown shown[] = {
        {"Edit", "Playback Options...",
         [] { return playbackoptionswin::exists() ? playbackoptionswin::instance().get() : nullptr; }},
        {"Mix", "Song Sampler...", [] { return SongSamplerWin::exists() ? SongSamplerWin::instance().get() : nullptr; }},
        {"View", "View Keys (Main)...", [] { return shortwinB::exists() ? shortwinB::instance().get() : nullptr; }},
        {"View", "View Keys (Current Group)...",
         [] { return shortwinB::exists() ? shortwinB::instance().get() : nullptr; }},
        {"Edit", "Song Colors...", [] { return ColorCodeWin::exists() ? ColorCodeWin::instance().get() : nullptr; }},
        {"Edit", "User Interface Colors...",
         [] { return colorwin::exists() ? colorwin::instance().get() : nullptr; }},
    };
    for (const Shown& c : shown) {
        SCOPED_TRACE(c.item);
        run(QString::fromLatin1(c.title), QString::fromLatin1(c.item));
        DrawnDialog* open = c.open();
        ASSERT_TRUE(open);
        EXPECT_TRUE(open->IsVisible());
        EXPECT_TRUE(open->Main->Constructed);
        open->CloseWindow();
        EXPECT_FALSE(c.open());
    }

    // The tab layout editor is a window of its own, editing the current tab.
    run(QStringLiteral("Edit"), QStringLiteral("Tabs..."));
    TabWin* editor = TabWin::current();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->CurrentTab(), Globals::ctab);
    // Open already: brought to the front, not built again.
    shortcut(QStringLiteral("Edit"), QStringLiteral("Tabs..."));
    EXPECT_EQ(TabWin::current(), editor);
    editor->close();
    QTest::qWait(1);

    // The device tab editor is a window of its own, built and shown.
    run(QStringLiteral("Edit"), QStringLiteral("Sub-Tabs..."));
    ASSERT_TRUE(DeviceTabWin::exists());
    const platform::Ref<DeviceTabWin> subTabs = DeviceTabWin::instance();
    EXPECT_TRUE(subTabs->window()->isVisible());
    subTabs->Done();
    QTest::qWait(1);
    EXPECT_FALSE(DeviceTabWin::exists());

    // "Invert" steps to the next image set through the colour editor, which
    // closes again unseen; with the two shipped sets a second one comes
    // back to the first.
    const QString set = imageModul::pGiffName;
    shortcut(QStringLiteral("View"), QStringLiteral("Invert"));
    EXPECT_FALSE(colorwin::exists());
    EXPECT_NE(imageModul::pGiffName, set);
    shortcut(QStringLiteral("View"), QStringLiteral("Invert"));
    EXPECT_EQ(imageModul::pGiffName, set);
}

TEST_F(EditSettings, TheShortcutEditorAndTheMidiLearnWindowCloseEachOther)
{
    choose(QStringLiteral("Edit"), QStringLiteral("Keyboard Shortcuts..."));
    EXPECT_TRUE(keybmod::shortwinopen);
    const platform::Ref<shortwin> editor = shortwin::current();
    ASSERT_TRUE(editor);
    const qsizetype categories = editor->filterpop->Count();
    // The user goes back to the main window's menu bar a while later: its
    // window in front.
    const auto backToMain = [this] {
        clock->advanceTicks(60);
        main->window->activateWindow();
        QTest::qWait(50);
    };
    // Open already: only brought to the front, not built again.
    backToMain();
    choose(QStringLiteral("Edit"), QStringLiteral("Keyboard Shortcuts..."));
    EXPECT_EQ(shortwin::current(), editor);
    EXPECT_EQ(editor->filterpop->Count(), categories);

    // The MIDI learn window finishes the editor (Done) and opens on a MIDI
    // layer opened afresh.
    backToMain();
    choose(QStringLiteral("Edit"), QStringLiteral("Hardware Controller..."));
    EXPECT_FALSE(keybmod::shortwinopen);
    EXPECT_TRUE(editor->IsClosed());
    EXPECT_TRUE(keybmod::midiwinopen);
    const platform::Ref<MidiWin> learn = MidiWin::current();
    ASSERT_TRUE(learn);
    EXPECT_TRUE(learn->IsVisible());
    EXPECT_TRUE(pMidiModule::inited);
    backToMain();
    choose(QStringLiteral("Edit"), QStringLiteral("Hardware Controller..."));
    EXPECT_EQ(MidiWin::current(), learn) << "open already";

    backToMain();
    choose(QStringLiteral("Edit"), QStringLiteral("Keyboard Shortcuts..."));
    EXPECT_FALSE(keybmod::midiwinopen);
    EXPECT_TRUE(learn->IsClosed());
    EXPECT_FALSE(MidiWin::current());
    EXPECT_TRUE(keybmod::shortwinopen);
    const platform::Ref<shortwin> again = shortwin::current();
    ASSERT_TRUE(again);
    EXPECT_NE(again, editor) << "a fresh editor";
    again->Closer();
}

TEST_F(EditSettings, TheClipboardVerbsGoToTheFocusedControlOnly)
{
    // Nothing has the focus: nothing happens.
    main->interf->focusedcontrol(nullptr);
    choose(QStringLiteral("Edit"), QStringLiteral("Copy"));

    auto control = platform::New<VerbCounter>();
    main->interf->focusedcontrol(control);
    for (const char* item : {"Cut", "Copy", "Paste", "Select All", "Deselect All", "Copy"})
        choose(QStringLiteral("Edit"), QString::fromLatin1(item));
    EXPECT_EQ(control->verbs, (std::map<std::string, int>{
                                  {"copy", 2}, {"cut", 1}, {"deselect all", 1}, {"paste", 1}, {"select all", 1}}));
    main->interf->focusedcontrol(nullptr);
}

TEST_F(EditSettings, UndoAndRedoGoToTheFocusedShownListUnlessACompositionStepCameLast)
{
    // Three states in each list, the middle one shown: a step either way
    // moves the list's position.
    const platform::Ref<songListsc> lists[] = {mawra::tlist, mawra::sublist, mawra::drawerlist};
    const platform::Ref<plistertsyd> hosts[] = {mawra::tlistview, mawra::sublistview, mawra::DrawerListview};
    for (const auto& list : lists)
        ASSERT_TRUE(list);
    for (const auto& host : hosts)
        ASSERT_TRUE(host);
    struct Case {
        const char* what;
        const char* item;
        std::int64_t mode;   // the kind of the last undo step
        int focus;           // the focused list (-1 none)
        bool hostShown;      // whether the focused list's host shows
        std::int64_t states[3];
    };
    const Case cases[] = {
        {"undo in the library list", "Undo", 0, 0, true, {2, 1, 1}},
        {"redo in the main playlist", "Redo", 0, 1, true, {1, 0, 1}},
        {"a hidden list is not undone", "Undo", 0, 0, false, {1, 1, 1}},
        {"redo reaches the drawer list behind its hidden host", "Redo", 0, 2, false, {1, 1, 0}},
        {"undo does not", "Undo", 0, 2, false, {1, 1, 1}},
        {"nothing focused", "Undo", 0, -1, true, {1, 1, 1}},
        {"a composition step came last", "Undo", 1, 0, true, {1, 1, 1}},
    };
    const bool shown[] = {hosts[0]->s_Visibleget(), hosts[1]->s_Visibleget(), hosts[2]->s_Visibleget()};
    const std::int64_t savedMode = UndoModule::lastUndoMode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            lists[i]->UndoState.assign(3, nullptr);
            lists[i]->UndoStateIndex = 1;
            lists[i]->HasFocus = i == c.focus;
            hosts[i]->s_Visibleget(i == c.focus ? c.hostShown : true);
        }
        UndoModule::lastUndoMode = c.mode;
        shortcut(QStringLiteral("Edit"), QString::fromLatin1(c.item));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lists[i]->UndoStateIndex, c.states[i]) << "list " << i;
    }
    UndoModule::lastUndoMode = savedMode;
    for (int i = 0; i < 3; ++i) {
        lists[i]->UndoState.clear();
        lists[i]->UndoStateIndex = 0;
        lists[i]->HasFocus = false;
        hosts[i]->s_Visibleget(shown[i]);
    }
}

} // namespace
