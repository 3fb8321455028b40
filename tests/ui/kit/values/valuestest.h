// Shared pieces of the value control tests: a fixture on the generated skin
// with a manual clock, injected modifier keys and a main window whose canvas
// shows the fade menu; a value control that keeps its value and writes its
// events into the log; a panel that answers a slider's questions; a deck
// whose play requests and volume applications are counted; and the fade
// menu answered as a user would.
#pragma once

#include "../host/inputtest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/gui/picture.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "input/keys/keybmod.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/values/base/valuetempsetsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace valuestest {

using inputtest::note;

inline const platform::Color textColour{0x20, 0xC0, 0xF0}; // skin colour 1: focus rings, labels
inline const platform::Color mainColour{0x50, 0x18, 0x18}; // skin colour 0: label areas
inline const platform::Color iconColour{0xE0, 0x10, 0x90}; // skin colour 15
inline QRgb rgb(platform::Color c) { return qRgb(c.red, c.green, c.blue); }

// The box around every pixel that is not of the background colour.
inline QRect boxNot(const QImage& image, QRgb background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}
// The number of pixels of exactly that colour.
inline int countOf(const QImage& image, platform::Color colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (rgb(colour) & 0xFFFFFF);
    return n;
}
// The control drawn by its own DrawContent onto a white picture of its size.
inline QImage drawn(sc& control) { return gfxtest::drawn(control, control.wid, control.hei); }

// A value control that keeps its value and logs the base's events.
class Probe : public valuetempsetsc {
public:
    double getvaluet() override { return v; }
    void setvaluet(double x) override
    {
        v = x;
        note("set:" + QString::number(x));
    }
    void valuechangedt(double x) override { note("changed:" + QString::number(x)); }
    void valuetempchanged(double x) override { note("temp:" + QString::number(x)); }
    bool mousedown(std::int64_t x, std::int64_t y, bool) override
    {
        note("mousedown:" + inputtest::xy(x, y));
        return true;
    }
    void mouseup(std::int64_t x, std::int64_t y) override { note("mouseup:" + inputtest::xy(x, y)); }
    double v = 0;
};

// Answers code 0 with `value` and code 31 with `label`; writes down every
// other report as "name:code:value" and takes code 2 as the new value.
class Panel : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code,
                                     std::int64_t, const platform::Ref<sc>&, bool, bool) override
    {
        if (code == 0)
            return platform::Variant(value);
        if (code == 31)
            return platform::Variant(label);
        if (code == 2)
            value = v.DoubleValue();
        reports.push_back(name + ":" + QString::number(code) + ":" + v.StringValue());
        return {};
    }
    double value = 0;
    QString label;
    QStringList reports;
};

// A deck without an engine: whether it plays is the test's to say; play
// requests and volume applications are counted and go no further.
class Deck : public ppla {
public:
    bool IsPlaying() override { return playing; }
    bool HasContent() override { return true; }
    void Volume() override { volumes.push_back(pst()->volumeval); }
    bool playing = false;
    int plays = 0;
    std::vector<double> volumes;
};

// The deck state reads its defaults from the settings.
inline platform::Ref<Deck> makeDeck()
{
    if (!Globals::Prefs) {
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
    }
    auto deck = platform::New<Deck>();
    deck->DefaultPlayerState = platform::New<pplastate>(deck);
    Deck* raw = deck.get();
    deck->events.DoNotAllowPlayback = [raw] {
        ++raw->plays;
        return true;
    };
    return deck;
}

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        MoreGlobals::ListColors[0] = mainColour;
        MoreGlobals::ListColors[1] = textColour;
        MoreGlobals::ListColors[15] = iconColour;
        imageModul::UpdateSkin();
        Keyboard::SetInjectedModifiers(&keys);
        keybmod::destsc.clear();
        savedWindow = Globals::mainWindow;
        Globals::mainWindow = platform::New<maw>();
        mawra::ViewValueLabel.clear();
        mawra::ViewValueText.clear();
    }
    void TearDown() override
    {
        keybmod::destsc.clear();
        Keyboard::SetInjectedModifiers(nullptr);
        if (Globals::mainWindow)
            Globals::mainWindow->interf = nullptr;
        Globals::mainWindow = savedWindow;
        skintest::freshSkin();
        inputtest::Fixture::TearDown();
    }

    // A shown canvas that is also the main window's, where fade menus open.
    platform::Ref<inputtest::Canvas> mainCanvas(int width, int height)
    {
        makeCanvas(width, height);
        Globals::mainWindow->interf = canvas;
        return canvas;
    }

    // The fade menu open on the main window's canvas, or nothing.
    platform::Ref<DMenu> fadeMenu() const
    {
        return Globals::mainWindow->interf ? Globals::mainWindow->interf->CurrentMenu : nullptr;
    }
    static QStringList entries(const platform::Ref<DMenu>& menu)
    {
        QStringList texts;
        if (menu)
            for (const auto& item : menu->Items)
                texts << item->text;
        return texts;
    }
    // Chooses the length under the target on the open fade menu, through
    // the canvas as a release on the entry does.
    void choose(const QString& target, const QString& length)
    {
        const platform::Ref<DMenu> menu = fadeMenu();
        ASSERT_TRUE(menu) << "no fade menu open";
        const qsizetype t = entries(menu).indexOf(target);
        ASSERT_GE(t, 0) << target.toStdString();
        menu->SelectedItem(t);
        ASSERT_TRUE(menu->submenu);
        const qsizetype l = entries(menu->submenu).indexOf(length);
        ASSERT_GE(l, 0) << length.toStdString();
        menu->submenu->SelectedItem(l);
        Globals::mainWindow->interf->StopMenu(false, false);
    }
    // The canvas as drawn now.
    QImage canvasImage()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    // One pass of the fader list after the clock moved on by that many
    // seconds.
    void passAfter(double seconds)
    {
        clock.advance(seconds * 1e6);
        keybmod::destsc_upd();
    }

    Keyboard::Modifiers keys;
    platform::Ref<maw> savedWindow;
};

} // namespace valuestest
