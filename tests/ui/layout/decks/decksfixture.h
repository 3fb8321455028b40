// The fixture of the deck and waveform device tests: the real main window
// built on the generated skin, a fresh current tab, every control of the
// canvas hidden as the layout pass leaves them before its device walk, the
// interface zoom at 1 and "Wider Waves" off; helpers to hide a control by
// the user's show/hide feature, set a tab option and place a device.
#pragma once

#include "tests/ui/mainwindow/assembly1test.h"

#include "base/globals/globalsettings.h"
#include "base/common/prefmotext.h"
#include "ui/main/layout/panelhiding.h"
#include "model/tempomodes/tempomodestore.h"
#include "model/transitions/playbackoptions.h"
#include "platform/dictionary.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/registry/mawra.h"

#include <QRect>

#include <cstdint>
#include <initializer_list>

namespace decksfixture {

inline const QString label = QStringLiteral("ui-layout");

class Fixture : public assembly1test::Fixture {
protected:
    static constexpr std::int64_t tabl = 8;

    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        savedZoom = ProGrophics::guizoom2;
        savedWider = Globals::widerwaves;
        ProGrophics::guizoom2 = 1;
        Globals::widerwaves = false;
        construct();
        main->tabl = tabl;
        main->used.clear();
        hideEverything();
        // The window's own controls share the identity 0; the show/hide
        // feature tells controls apart by it, so each gets one of its own.
        for (const platform::Ref<sc>& control : deckControls())
            control->scid = prefmo::newscid();
    }
    void TearDown() override
    {
        prefmo::showhidedevicesabovecursordict = nullptr;
        ProGrophics::guizoom2 = savedZoom;
        Globals::widerwaves = savedWider;
        assembly1test::Fixture::TearDown();
    }

    // Every control the deck devices place, and everything on the canvas,
    // hidden as at the start of the device walk.
    void hideEverything()
    {
        for (const platform::Ref<sc>& control : main->interf->Controls)
            control->s_visible(false, false);
        for (const platform::Ref<sc>& control : deckControls())
            control->s_visible(false, false);
    }
    std::vector<platform::Ref<sc>> deckControls() const
    {
        std::vector<platform::Ref<sc>> all;
        for (std::int64_t deck = 0; deck < 2; ++deck) {
            all.push_back(panel(deck));
            all.push_back(panel(deck)->bm);
            all.push_back(panel(deck)->lpp);
            all.push_back(wave(deck));
            all.push_back(entire(deck));
            all.push_back(bar(deck));
            all.push_back(display(deck));
            all.push_back(loop(deck));
        }
        all.push_back(Module2::tempoModifierView);
        return all;
    }

    static platform::Ref<PlayerContainer> panel(std::int64_t deck) { return mawra::playerbackground(deck); }
    static platform::Ref<wavec> wave(std::int64_t deck) { return mawra::horizontalwave[std::size_t(deck)]; }
    platform::Ref<wavec> entire(std::int64_t deck) const { return main->entwa(deck); }
    static platform::Ref<wavedeckbottomsc> bar(std::int64_t deck) { return mawra::wavedeckbottom[std::size_t(deck)]; }
    static platform::Ref<wavedeckdisplaysc> display(std::int64_t deck) { return bar(deck)->wavedeckdisplay; }
    static platform::Ref<Loopsc> loop(std::int64_t deck) { return playbackOptions::deckloopview[std::size_t(deck)]; }
    static platform::Ref<tempoModifiersc> tempo() { return Module2::tempoModifierView; }

    // Heights that tell the controls apart in the expected tops: the deck
    // panels 300 and 280, the strips 20 (bookmarks) and 30 (loop memory),
    // the waveforms 90 over entire waves 45, the small decks' displays 50
    // over bars 35, the loop panels 40 and the tempo modifier panel 60.
    void fixHeights()
    {
        panel(0)->hei = 300;
        panel(1)->hei = 280;
        for (std::int64_t deck = 0; deck < 2; ++deck) {
            panel(deck)->bm->hei = 20;
            panel(deck)->lpp->hei = 30;
            wave(deck)->hei = 90;
            entire(deck)->hei = 45;
            display(deck)->hei = 50;
            bar(deck)->hei = 35;
            loop(deck)->hei = 40;
        }
        tempo()->hei = 60;
    }

    // The user hides the control through the show/hide feature.
    static void hideByUser(const platform::Ref<sc>& control)
    {
        if (!prefmo::showhidedevicesabovecursordict)
            prefmo::showhidedevicesabovecursordict = platform::New<platform::Dictionary>();
        prefmo::showhidedevicesabovecursordict->SetValue(platform::Variant(control->scid), platform::Variant(true));
    }
    static void setOptions(std::initializer_list<int> options)
    {
        for (int option : options)
            Globals::ctab->boolv[std::size_t(option)] = true;
    }

    // Places the device as the layout pass does; the device's answer.
    bool place(const QString& name, std::int64_t& top) { return main->UpdUIAddDev(name, top, 0, 0); }

    static QRect rect(const platform::Ref<sc>& control)
    {
        return QRect(int(control->lef), int(control->topp), int(control->wid), int(control->hei));
    }
    static bool shown(const platform::Ref<sc>& control) { return control->s_Visibleget(); }

    double savedZoom = 1;
    bool savedWider = false;
};

} // namespace decksfixture
