// The fixture of the single-device placement tests: the real main window,
// constructed on the generated skin over the recording stand-in engine, with
// every panel of its canvas hidden as at the start of a layout pass, the
// device column at x 8 and the older devices available. place() asks the
// placement by name for one device, as the pass's device walk does.
#pragma once

#include "tests/support/vorta_standin.h"
#include "tests/ui/mainwindow/assembly1test.h"

#include "ui/main/layout/panelhiding.h"
#include "platform/dictionary.h"
#include "ui/kit/skin/progrophics.h"
#include "base/values/devicecatalogue.h"
#include "ui/sampler/samplerclass.h"

#include <QImage>

#include <filesystem>

namespace singlestest {

inline const QString label = QStringLiteral("ui-layout");

// What one placement answered and where it left the running top.
struct Placed {
    bool result = false;
    std::int64_t top = 0;
};

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        savedOlder = prefmo::showolderdevicesinmenu;
        savedZoom = ProGrophics::guizoom2;
        prefmo::showolderdevicesinmenu = true;
        tabmodule::avlist.clear();
        tabmodule::avlistall.clear();
        ProGrophics::guizoom2 = 1;
        ASSERT_NO_THROW(construct());
        main->tabl = 8;
        newPass();
    }

    void TearDown() override
    {
        prefmo::showhidedevicesabovecursordict = nullptr;
        main->interf->RemoveEffects(1);
        ProGrophics::guizoom2 = savedZoom;
        prefmo::showolderdevicesinmenu = savedOlder;
        tabmodule::avlist.clear();
        tabmodule::avlistall.clear();
        sampmo::lastsampler = nullptr;
        sampmo::maine = nullptr;
        sampmo::samptt1 = 0;
        assembly1test::Fixture::TearDown();
    }

    // What the layout pass does before its device walk: every panel of the
    // canvas hidden, no device placed yet, the sampler latch open.
    void newPass()
    {
        for (const platform::Ref<sc>& control : main->interf->Controls)
            control->s_visible(false, false);
        main->used.clear();
        sampmo::samptt1 = 0;
    }

    Placed place(const QString& name, std::int64_t top)
    {
        Placed placed;
        placed.top = top;
        placed.result = main->UpdUIAddDev(name, placed.top, 0, 0);
        return placed;
    }

    // The user hides the control by the pointer; as the hiding does, a
    // control without an id gets one first.
    static void hideByUser(const platform::Ref<sc>& control)
    {
        if (control->scid == 0)
            control->scid = prefmo::newscid();
        if (!prefmo::showhidedevicesabovecursordict)
            prefmo::showhidedevicesabovecursordict = platform::New<platform::Dictionary>();
        prefmo::showhidedevicesabovecursordict->SetValue(platform::Variant(control->scid), platform::Variant(true));
    }

    // The window shown at that size, its canvas drawn, and the canvas
    // picture.
    QImage drawnCanvas(int width = 1280, int height = 900)
    {
        main->window->resize(width, height);
        main->interf->canvas()->resize(width, height);
        if (!main->window->isVisible()) {
            main->window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        }
        main->interf->CheckWidthHeight();
        main->interf->unlock();
        main->interf->DrawAll(nullptr, false, 0);
        return main->interf->dbpv->pv->image();
    }

    // The stand-in engine is loaded before the window, so that the whole
    // program runs on it; the skin is then found beside the program again.
    struct StandinLoaded {
        StandinLoaded()
        {
            const std::filesystem::path bundle = platform::executableDirectory();
            {
                VortaStandin engine;
                VortaStandin::clear();
            }
            platform::SetExecutableDirectory(bundle);
        }
    } standin;
    bool savedOlder = false;
    double savedZoom = 1;
};

} // namespace singlestest
