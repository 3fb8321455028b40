// The main window's devices on its canvas, through the whole construction
// on an offscreen window with the generated skin: every device registered
// once, in its fixed order and form, then the composition editors' devices;
// the sampler count; the device tab strips marked before they join; a
// device missing at its step stopping the construction there; and files of
// any type dropped on the opened window's canvas.
#include "tests/ui/mainwindow/assembly1test.h"

#include "platform/exceptions.h"
#include "ui/composition/view/complayerview.h"
#include "ui/composition/compvocview.h"
#include "tools/developer/tasklistsc.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/effects/mbandlimsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/main/mawcanvas.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/pointeditor/xydispinfoandnumbers.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <functional>

using platform::Ref;

namespace {

// The window's canvas, recording every registration made by its adders
// event (not the ones a device makes of its own while it joins).
class RecordingCanvas : public mawcanvas {
public:
    using mawcanvas::mawcanvas;
    using pgui::adder;

    // One registration as the canvas received it. The arguments are kept unchanged so a test can
    // check the order and the form of each call afterwards.
    struct Call {
        Ref<sc> control;
        std::int64_t group, left, top;
        bool sameRow, noOpen;
        // Both device tab strips marked at the time of this registration.
        bool tabsMarked;
    };
    // In order of arrival. An entry is added before the base class gets the device, so the last
    // entry is the last registration that was started.
    std::vector<Call> calls;
    // Runs before each recorded registration (to take a device away).
    std::function<void(const Ref<sc>&)> before;
    // One answer for each completed run of the event. A run that ends in an exception adds none.
    std::vector<bool> results;
    // Must be set before the first recorded registration, because adder() reads both tab strips
    // through it.
    Ref<maw> main;

    // Runs the real registration with recording switched on, and keeps its answer.
    bool adders() override
    {
        // The flag is dropped by a destructor rather than a plain assignment, because a missing
        // device makes the base call throw. Without it, later adder() calls from outside the event
        // would be recorded too.
        inEvent = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{inEvent};
        const bool result = mawcanvas::adders();
        results.push_back(result);
        return result;
    }
    // Forwards every call to the real canvas but records just the outermost ones made during the
    // event.
    void adder(std::int64_t group, const Ref<sc>& control, std::int64_t left, std::int64_t top, bool sameRow,
               bool noOpen) override
    {
        // depth is 0 only for a call the event makes itself. If a device adds a part of its own to
        // this canvas while it joins, that call arrives with depth 1 and is passed on without a
        // record.
        if (inEvent && depth == 0) {
            if (before)
                before(control);
            // The tab strips' marks are read here, before the device joins, so they show the state
            // at the start of its registration. Both strips must already exist, even for the first
            // device.
            calls.push_back({control, group, left, top, sameRow, noOpen,
                             main->devicetabpanel(0)->isdevicetabs && main->devicetabpanel(1)->isdevicetabs});
        }
        ++depth;
        mawcanvas::adder(group, control, left, top, sameRow, noOpen);
        --depth;
    }

private:
    bool inEvent = false;
    int depth = 0;
};

// Holds a window whose canvas is the recorder. A test may set further conditions first, then calls
// construct() and compares the recorded calls with the devices the window and the global
// registries hold.
class CanvasDevices : public assembly1test::Fixture {
protected:
    // Leaves the window unconstructed, so a test can still change settings, take devices away or
    // set the recorder's hook before construct().
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        // The recording canvas takes the place and the design values of the
        // one the window's controls made.
        recorder = platform::New<RecordingCanvas>(main);
        // The recorder refers to the window, and the window refers to the recorder through interf.
        // TearDown() clears this side.
        recorder->main = main;
        recorder->canvas()->setParent(main->window.get());
        recorder->canvas()->setGeometry(968, -40, 100, 100);
        recorder->HandleMouseManually = true;
        recorder->manualdrawing = true;
        recorder->nopaint = true;
        recorder->acceptfocus = true;
        // Has to happen before construct(), since the registrations are made on whichever canvas
        // interf refers to at that time.
        main->interf = recorder;
    }
    // Undoes the mutual reference and drops the recorder before the base fixture takes its window
    // down. Tests also call this themselves, paired with SetUp(), to start each case with a new
    // window.
    void TearDown() override
    {
        if (recorder)
            recorder->main = nullptr;
        recorder = nullptr;
        assembly1test::Fixture::TearDown();
    }

    struct Step {
        // Used in failure messages only. The comparison goes by position in the list, so several
        // devices can share a step.
        int step;
        Ref<sc> device;
    };
    // The window's devices in their order of registration, each with its
    // step, once the construction has made them.
    std::vector<Step> windowDevices() const
    {
        // Reads the live globals at the moment of the call. Made before construct(), the list
        // would hold devices that do not exist yet.
        std::vector<Step> out;
        const auto add = [&out](int step, const Ref<sc>& device) { out.push_back({step, device}); };
        add(1, main->Bar);
        add(2, playbackOptions::ppausermouse);
        add(3, smpmod::smpPlayViewp);
        for (std::size_t i = 0; i < 5; ++i) {
            const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[i];
            add(4, view);
            add(4, view->bm);
            add(4, view->lpp);
            add(4, playbackOptions::loopViewAlt[i]);
            add(4, Module2::tempoModifierViewA[i]);
        }
        // Two views with two devices each, which gives 4 of the 119 fixed registrations.
        for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview_transitionsampleprelisten) {
            add(5, view);
            add(5, view->bm);
        }
        // Unlike step 4, the devices are not grouped by view: both views come first, then both bm,
        // then both lpp.
        add(6, mawra::plaview[0]);
        add(6, mawra::plaview[1]);
        add(6, mawra::plaview[0]->bm);
        add(6, mawra::plaview[1]->bm);
        add(6, mawra::plaview[0]->lpp);
        add(6, mawra::plaview[1]->lpp);
        add(7, mawra::horizontalwave[0]);
        add(7, mawra::horizontalwave[1]);
        add(8, main->entwa(0));
        add(8, main->entwa(1));
        add(9, mawra::cfmixerp);
        for (std::int64_t i = 0; i < 3; ++i)
            add(10, main->effChainp(i));
        for (std::size_t i = 0; i < 3; ++i)
            add(11, main->EffectsBottom[i]);
        // The only part whose length depends on a setting: each sampler adds its panel and then
        // its strip, so three samplers give six entries.
        for (std::size_t i = 0; i < std::size_t(prefmo::numSamplers); ++i) {
            add(12, sampmo::disp[i]);
            add(12, sampmo::cnt[i]);
        }
        add(13, mawra::samplereditor);
        add(14, main->SpectrumBackground[0]);
        add(14, main->SpectrumBackground[1]);
        add(15, mawra::transitioneditormawp);
        add(16, main->OffsetPlayBackground);
        add(17, mawra::playingsonginfo);
        add(18, ArtworkModule::artworkbrowserdevp);
        add(19, mawra::mainadjustp);
        add(20, mawra::maincontrolsp);
        add(21, mawra::wavedeckbottom[0]);
        add(21, mawra::wavedeckbottom[1]);
        add(21, mawra::wavedeckbottom[0]->wavedeckdisplay);
        add(21, mawra::wavedeckbottom[1]->wavedeckdisplay);
        add(22, main->DeckArtDrop[0]);
        add(22, main->DeckArtDrop[1]);
        add(23, effm::pMainmband->view);
        add(24, newfeatures::cdvocviewp);
        add(25, main->mawMenuBar);
        add(26, main->MainTabPanel);
        add(27, main->devicetabpanel[0]);
        add(27, main->devicetabpanel[1]);
        add(28, mawra::locationslistview);
        add(29, mawra::libraryarea->locationslistscrollbar);
        add(29, mawra::libraryarea->locationslistcaption);
        add(30, playbackOptions::deckloopview[0]);
        add(30, playbackOptions::deckloopview[1]);
        add(31, mawra::tapcounter);
        add(32, mawra::manualshufflep);
        add(33, main->pTransEff);
        // Takes the whole pool, whatever its size. The first test checks separately that it holds
        // 36.
        for (const Ref<CollapseDevicesc>& bar : main->CollapseDevice)
            add(34, bar);
        add(35, main->DualAdjustBackground[0]);
        add(35, main->DualAdjustBackground[1]);
        add(36, main->TransitionNavigator);
        add(37, Module2::tempoModifierView);
        add(38, ver75add::tasklist);
        return out;
    }

    // The composition editors' devices, nine per editor, then the
    // transition effects panel's information strip.
    std::vector<Step> compositionDevices() const
    {
        // Like the window's list, this is valid only after construct(), and it reads through each
        // editor's eff and clp, so those must be present.
        std::vector<Step> out;
        for (std::size_t i = 0; i < 3; ++i) {
            const Ref<complayerview>& editor = playbackOptions::complview[i];
            const Ref<deckaltviewsc>& deck = playbackOptions::deckaltviewcomp[i];
            int order = 0;
            for (const Ref<sc>& device :
                 {Ref<sc>(editor), Ref<sc>(editor->eff), Ref<sc>(editor->eff->xydispinfoandnumbersp), Ref<sc>(deck),
                  Ref<sc>(deck->bm), Ref<sc>(deck->lpp), Ref<sc>(playbackOptions::loopViewComp[i]),
                  Ref<sc>(editor->clp->pmband->view), Ref<sc>(Module2::tempoModifierViewComp[i])})
                out.push_back({int(i) * 10 + ++order, device});
        }
        out.push_back({99, main->pTransEff->xydispinfoandnumbersp});
        return out;
    }

    // The recorded registrations match the expected devices one for one.
    void expectRegistered(const std::vector<Step>& expected, std::size_t from = 0)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The range check
        // has to precede the indexing, so that a short recording fails instead of reading past its
        // end.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(expected[i].step) + ", registration " + std::to_string(from + i));
            ASSERT_TRUE(expected[i].device) << "the device exists";
            ASSERT_LT(from + i, recorder->calls.size());
            EXPECT_EQ(recorder->calls[from + i].control, expected[i].device);
        }
    }

    // The same object as main->interf, kept under its own type so the tests can reach the recorded
    // data.
    Ref<RecordingCanvas> recorder;
};

TEST_F(CanvasDevices, EveryDeviceIsRegisteredOnceInItsOrderThenTheCompositionDevices)
{
    ASSERT_NO_THROW(construct());
    ASSERT_TRUE(main->Constructed);

    // 36 collapse bars, 1024 by 18, among the window's devices.
    ASSERT_EQ(main->CollapseDevice.size(), 36u);
    // Both lists are built after the construction, which is what makes the devices they name.
    const std::vector<Step> window = windowDevices();
    const std::vector<Step> composition = compositionDevices();
    // 125 window devices with three samplers (119 fixed ones and two per
    // sampler), then 28 of the composition editors.
    ASSERT_EQ(window.size(), 119u + 2 * 3);
    ASSERT_EQ(composition.size(), 28u);
    // Equal totals rule out extra registrations, which the comparison by position would not
    // notice. With three samplers this is 125 + 28 = 153 calls.
    ASSERT_EQ(recorder->calls.size(), window.size() + composition.size());
    expectRegistered(window);
    // The composition devices start at index 125, directly after the window's own.
    expectRegistered(composition, window.size());

    for (const RecordingCanvas::Call& call : recorder->calls) {
        EXPECT_EQ(call.group, 0);
        EXPECT_EQ(call.left, 0);
        EXPECT_EQ(call.top, 0);
        EXPECT_FALSE(call.sameRow);
        EXPECT_FALSE(call.noOpen);
        // Each is the canvas's own control now.
        EXPECT_EQ(call.control->parentp().get(), static_cast<scParent*>(recorder.get()));
    }
    for (const Ref<CollapseDevicesc>& bar : main->CollapseDevice) {
        EXPECT_EQ(bar->wid, 1024);
        EXPECT_EQ(bar->hei, 18);
        EXPECT_NE(std::find(recorder->Controls.begin(), recorder->Controls.end(), Ref<sc>(bar)),
                  recorder->Controls.end());
    }
    // The registering event answers false, once registered, and asked again
    // adds nothing: every device is already the canvas's.
    ASSERT_EQ(recorder->results.size(), 2u) << "the window step's construction, then the third stage's";
    // The event ran twice, yet the 153 calls counted above are one full set, so the two runs
    // together registered each listed device once.
    EXPECT_FALSE(recorder->results[1]);
    const std::size_t controls = recorder->Controls.size();
    EXPECT_FALSE(main->interf_adders());
    EXPECT_EQ(recorder->Controls.size(), controls);
}

TEST_F(CanvasDevices, TheSamplerCountDecidesTheSamplerPanelsRegistered)
{
    // Zero checks that no sampler panel is registered at all, three that each pair is there and in
    // order.
    const struct {
        std::int64_t samplers;
    } cases[] = {{0}, {3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samplers);
        // The framework has already run SetUp() once, so each case first takes that window down.
        // The last case's window is left for the framework's own TearDown().
        TearDown();
        SetUp();
        // Set between SetUp() and construct(), because the registrations that depend on it are
        // made during the construction.
        prefmo::numSamplers = c.samplers;
        ASSERT_NO_THROW(construct());
        std::vector<Ref<sc>> samplerDevices;
        // Picks the devices by type rather than by comparing with the expected ones, so a panel
        // beyond the count would show up as a surplus entry.
        for (const RecordingCanvas::Call& call : recorder->calls)
            if (platform::IsA<SamplerDisplayClass>(call.control) || platform::IsA<SamplerControlsDisplaysc>(call.control))
                samplerDevices.push_back(call.control);
        std::vector<Ref<sc>> expected;
        for (std::size_t i = 0; i < std::size_t(c.samplers); ++i) {
            expected.push_back(sampmo::disp[i]);
            expected.push_back(sampmo::cnt[i]);
        }
        EXPECT_EQ(samplerDevices, expected) << "panel 0, strip 0, panel 1, strip 1 ...";
        // Right after the effect-area containers, right before the sampler
        // editor.
        const auto at = std::find_if(recorder->calls.begin(), recorder->calls.end(), [](const auto& call) {
            return call.control == Ref<sc>(mawra::samplereditor);
        });
        ASSERT_NE(at, recorder->calls.end());
        // Keeps the step back on the following line inside the list. With three samplers it goes
        // back 7 places, over the six sampler devices to the last effect-area container; with none
        // it goes back 1.
        ASSERT_GE(at - recorder->calls.begin(), std::ptrdiff_t(1 + 2 * c.samplers));
        EXPECT_EQ((at - 1 - 2 * c.samplers)->control, Ref<sc>(main->EffectsBottom[2]));
    }
}

// The marks are checked at three registrations: not yet both set when the main tab strip comes,
// and both set when either device strip comes. The marking therefore lies between the two steps.
TEST_F(CanvasDevices, TheDeviceTabStripsAreMarkedBeforeEitherJoins)
{
    ASSERT_NO_THROW(construct());
    int strips = 0;
    for (const RecordingCanvas::Call& call : recorder->calls) {
        if (call.control == Ref<sc>(main->devicetabpanel(0)) || call.control == Ref<sc>(main->devicetabpanel(1))) {
            ++strips;
            EXPECT_TRUE(call.tabsMarked);
        }
        if (call.control == Ref<sc>(main->MainTabPanel)) {
            EXPECT_FALSE(call.tabsMarked) << "marked after the main tab strip joined";
        }
    }
    // Without this count the test would also pass if neither strip had been registered, as the
    // check inside the loop would never run.
    EXPECT_EQ(strips, 2);
    EXPECT_TRUE(main->devicetabpanel(0)->isdevicetabs);
    EXPECT_TRUE(main->devicetabpanel(1)->isdevicetabs);
    EXPECT_FALSE(main->MainTabPanel->isdevicetabs);
}

// A device missing at its step stops the registration there and leaves the
// construction: the failure reaches the caller, the window stays
// unconstructed and nothing after it is registered.
TEST_F(CanvasDevices, AMissingDeviceStopsTheRegistrationAndTheConstruction)
{
    // The devices are given as functions because they are made by construct() and differ for each
    // case's window. They are called only after the construction has failed.
    struct Case {
        const char* name;
        // Breaks the window before or while it registers.
        std::function<void()> breakIt;
        // Chooses the exception expected: true for an index past the end of a pool, false for an
        // object that is null.
        bool outOfRange;
        // The last device registered, once the construction has run.
        std::function<Ref<sc>()> last;
        // A device of a later step, never registered.
        std::function<Ref<sc>()> after;
    };
    // The first case breaks the window before construct() starts. The other two set the recorder's
    // hook, because what they remove has to vanish while the registration is already under way.
    const Case cases[] = {
        {"no vocoder panel from the start-up", [] { newfeatures::cdvocviewp = nullptr; }, false,
         [] { return Ref<sc>(effm::pMainmband->view); }, [this] { return Ref<sc>(main->MainTabPanel); }},
        {"a pool of 30 collapse bars",
         [this] {
             // Shortens the pool when its first bar is about to be registered. Bars 0 to 29 still
             // go through, and asking for bar 30 throws, so bar 29 is the last one recorded.
             recorder->before = [this](const Ref<sc>& control) {
                 if (!main->CollapseDevice.empty() && control == Ref<sc>(main->CollapseDevice[0]))
                     main->CollapseDevice.resize(30);
             };
         },
         true, [this] { return Ref<sc>(main->CollapseDevice[29]); },
         [this] { return Ref<sc>(main->DualAdjustBackground[0]); }},
        {"a composition editor without its effects panel",
         [this] {
             // Editor 1 itself is still registered and recorded. Its effects panel comes next in
             // the order, so the failure occurs there and the editor's deck, fourth in its group,
             // is never reached.
             recorder->before = [](const Ref<sc>& control) {
                 if (control == Ref<sc>(playbackOptions::complview[1]))
                     playbackOptions::complview[1]->eff = nullptr;
             };
         },
         false, [] { return Ref<sc>(playbackOptions::complview[1]); },
         [] { return Ref<sc>(playbackOptions::deckaltviewcomp[1]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Must follow SetUp(), which makes a new recorder with an empty hook.
        c.breakIt();
        if (c.outOfRange)
            EXPECT_THROW(construct(), platform::OutOfRangeException);
        else
            EXPECT_THROW(construct(), platform::MissingObjectException);
        EXPECT_FALSE(main->Constructed);
        // The flag has to be down again even though the registration was left by an exception.
        EXPECT_FALSE(main->registeringDevices);
        ASSERT_FALSE(recorder->calls.empty());
        EXPECT_EQ(recorder->calls.back().control, c.last());
        const Ref<sc> later = c.after();
        // A null device would make the checks below pass without proving anything, so the later
        // device has to exist.
        ASSERT_TRUE(later);
        for (const RecordingCanvas::Call& call : recorder->calls)
            EXPECT_NE(call.control, later);
        // Looks at the canvas's own controls as well, which would also reveal a device that joined
        // through a call the recorder does not list.
        EXPECT_EQ(std::find(recorder->Controls.begin(), recorder->Controls.end(), later), recorder->Controls.end());
    }
}

TEST_F(CanvasDevices, TheOpenedWindowsCanvasTakesDroppedFilesOfAnyType)
{
    // The flag is cleared after the construction and before the window is shown, so finding it set
    // later shows that opening the window set it.
    ASSERT_NO_THROW(construct());
    // Only the canvas's open event makes it a drop target here.
    main->interf->finderDragDrop = false;
    main->window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
    // Lets the event loop run a little longer before the flag is read.
    QTest::qWait(10);
    EXPECT_TRUE(main->interf->finderDragDrop);

    QWidget* target = main->interf->canvas();
    const QPoint at(40, 40);
    // Covers a text file, an image, a sound file and a name without an extension. Only the URLs
    // are passed, and no file is created for them.
    for (const char* name : {"notes.txt", "cover.jpg", "song.wav", "archive"}) {
        SCOPED_TRACE(name);
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/") + QLatin1String(name))});
        QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        // Each event starts out ignored, so an accepted state afterwards can only come from its
        // delivery.
        enter.ignore();
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        // The order matters: Qt passes moves and drops on to the widget that accepted the drag's
        // enter event, so neither would arrive without the step before.
        QDragMoveEvent move(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        QCoreApplication::sendEvent(target, &move);
        EXPECT_TRUE(move.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
}

} // namespace
