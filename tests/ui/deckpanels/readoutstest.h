// The fixture of the deck readout tests: a deck over the real engine library
// (a sound system without a device stream) with a generated 5 s WAV and a
// BPM of 120; an owner container at (10, 10) on an offscreen canvas with the
// generated skin, a manual clock and injected modifier keys, which writes
// down the reports of its controls and answers their presses; a main window
// whose canvas shows the menus.
#pragma once

#include "tests/model/bridgetest.h"
#include "tests/ui/deckwidgets/engineburst.h"
#include "tests/ui/kit/buttons/buttontest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/decks/ppla.h"
#include "platform/softlib.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/main/maw.h"

#include <QTest>

namespace readoutstest {

class Deck : public ppla {
public:
    bool HasContent() override { return content; }
    bool content = true;
};

// Writes down each report as "name:code:value"; answers a press (code 8)
// with `pressAnswer`.
class Owner : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>&, bool, bool) override
    {
        reports.push_back(name + ":" + QString::number(code) + ":" + v.StringValue());
        return code == 8 ? pressAnswer : platform::Variant();
    }
    platform::Variant pressAnswer;
    QStringList reports;
};

// The number of pixels of the image that differ from the colour.
inline int pixelsNot(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF);
    return n;
}

class Fixture : public buttontest::Fixture {
protected:
    static constexpr int ownerLeft = 10;
    static constexpr int ownerTop = 10;

    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        freshBridge();
        buttontest::Fixture::SetUp();
        // The skin's shared pictures: the digits among them.
        imageModul::UpdateSkin();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        songsOfWaveFiles();
        SetWindows(&windows);
        Keyboard::SetInjectedModifiers(&keys);
        savedDecimals = Globals::BPMDetectionDecimal;
        savedHiding = prefmo::decktimeshide;
        savedWindow = Globals::mainWindow;
        savedMaster = {mainadjustmodule::tempo_enabled, mainadjustmodule::tempov};
        savedSaveToFile = Globals::SaveBPMToAudioFile;
        Globals::SaveBPMToAudioFile = false;
        prefmo::decktimeshide = {};

        ASSERT_NO_FATAL_FAILURE(engine.start("zembrio-readouts-test"));
        deck = platform::New<Deck>();
        ASSERT_NO_FATAL_FAILURE(engine.open(*deck, "readouts.wav"));
        deck->DeckBPM(0, 120);

        makeCanvas(360, 200);
        owner = platform::New<Owner>();
        owner->Constructor();
        owner->s_name = QStringLiteral("owner");
        owner->bounder(0, 0, 320, 150);
        canvas->adder(0, owner, ownerLeft, ownerTop, false, false);
        Globals::mainWindow = platform::New<maw>();
        Globals::mainWindow->interf = canvas;
    }
    void TearDown() override
    {
        if (valuewin::exists())
            valuewin::instance()->Closer();
        if (canvas)
            canvas->ShowMenu(nullptr, 0, 0);
        owner = nullptr;
        Globals::mainWindow = savedWindow;
        engine.stop(deck.get());
        deck = nullptr;
        mainadjustmodule::tempo_enabled = savedMaster.first;
        mainadjustmodule::tempov = savedMaster.second;
        Globals::SaveBPMToAudioFile = savedSaveToFile;
        prefmo::decktimeshide = savedHiding;
        Globals::BPMDetectionDecimal = savedDecimals;
        Keyboard::SetInjectedModifiers(nullptr);
        SetWindows(nullptr);
        Globals::Prefs = savedPrefs;
        buttontest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    // The constructed control on the owner at (x, y) of the owner, of that
    // size; it draws itself once placed.
    template <class T> platform::Ref<T> place(const platform::Ref<T>& control, const QString& name, int x, int y,
                                              int w, int h)
    {
        control->Constructor();
        control->s_name = name;
        control->wid = w;
        control->hei = h;
        owner->adder(0, control, x, y, false);
        control->s_manualdraw = 1;
        canvas->DrawAll(nullptr, false, 0);
        return control;
    }
    // Canvas points of a point of the owner.
    static QPoint at(int x, int y) { return QPoint(ownerLeft + x, ownerTop + y); }
    QWidget* view() { return canvas->canvas(); }
    // The control's area as drawn now.
    QImage grab(const platform::Ref<sc>& control)
    {
        canvas->DrawAll(nullptr, false, 0);
        return view()->grab().toImage().copy(int(control->RealLeft()), int(control->RealTop()), int(control->wid),
                                             int(control->hei));
    }
    // The owner's area as drawn now.
    QImage grabOwner()
    {
        canvas->DrawAll(nullptr, false, 0);
        return view()->grab().toImage().copy(ownerLeft, ownerTop, int(owner->wid), int(owner->hei));
    }

    wavetest::EngineBurst engine;
    platform::Ref<Deck> deck;
    platform::Ref<Owner> owner;
    ScriptedWindows windows;
    Keyboard::Modifiers keys;

    platform::Ref<pprefs> savedPrefs;
    std::int64_t savedDecimals = 1;
    std::array<std::int64_t, 5> savedHiding{};
    platform::Ref<maw> savedWindow;
    std::pair<std::int64_t, double> savedMaster;
    bool savedSaveToFile = false;
};

} // namespace readoutstest
