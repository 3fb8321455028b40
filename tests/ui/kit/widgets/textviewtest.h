// Shared pieces of the text view tests: a fixture on the generated skin with
// known skin colours and scripted dialog windows, a graphics wrapper that
// writes down each drawn text with its face, and measuring helpers.
#pragma once

#include "../host/inputtest.h"

#include "app/appobject.h"
#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/widgets/revisionfieldsc.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace textviewtest {

inline const platform::Color displayColour{20, 30, 120};   // skin colour 0
inline const platform::Color displayText{240, 220, 40};    // skin colour 1
inline const platform::Color iconColour{200, 60, 60};      // skin colour 15
inline const platform::Color windowColour{0x30, 0x40, 0x50}; // skin colour 17 (the host fixture's)

struct Drawn {
    QString text;
    std::int64_t x, y;
    bool bold;
    std::int64_t size;
};

// Draws as a picture's wrapper does and writes down every text with its face.
class Recording : public Grophics {
public:
    explicit Recording(const platform::Ref<Pocture>& on) : Grophics(on->Grophics()->g) {}
    void DrawString(const QString& text, std::int64_t x, std::int64_t y, std::int64_t wrap, bool condense) override
    {
        texts.push_back({text, x, y, g->Bold(), TextSize()});
        Grophics::DrawString(text, x, y, wrap, condense);
    }
    std::vector<Drawn> texts;
};

// The view drawn by its own DrawContent onto a picture of its size; the
// texts drawn are handed back.
inline std::vector<Drawn> drawnTexts(RevisionFieldsc& view, QImage* image = nullptr)
{
    const platform::Ref<Pocture> target = Globals::DNewPocture(view.wid, view.hei);
    auto recording = platform::New<Recording>(target);
    view.DrawContent(platform::New<GrophicsCustom>(platform::Ref<Grophics>(recording)), false, -1);
    if (image)
        *image = target->pv->image();
    return recording->texts;
}

// A view of that size, not placed on a canvas.
inline platform::Ref<RevisionFieldsc> view(std::int64_t w, std::int64_t h)
{
    auto v = platform::New<RevisionFieldsc>();
    v->wid = w;
    v->hei = h;
    return v;
}

// "System" at the size, for widths taken from the font itself.
inline platform::Ref<Grophics> measuring(std::int64_t size, bool bold = false)
{
    const platform::Ref<Grophics> g = Globals::DNewPocture(50, 50)->Grophics();
    g->TextSize(size);
    g->TextFont(QStringLiteral("System"));
    g->Bold(bold);
    return g;
}

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        MoreGlobals::ListColors[0] = displayColour;
        MoreGlobals::ListColors[1] = displayText;
        MoreGlobals::ListColors[15] = iconColour;
        MoreGlobals::ListColors[17] = windowColour;
        Colormods::LoadColors();
        savedWindows = SetWindows(&windows);
        savedPrefs = Globals::Prefs;
        Globals::Prefs = platform::New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedLaunched = app().Launched;
    }
    void TearDown() override
    {
        app().Launched = savedLaunched;
        Globals::Prefs = savedPrefs;
        SetWindows(savedWindows);
        inputtest::Fixture::TearDown();
        skintest::freshSkin();
        Colormods::LoadColors();
    }
    // The canvas as drawn now.
    QImage canvasImage()
    {
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }

    ScriptedWindows windows;
    DialogWindows* savedWindows = nullptr;
    platform::Ref<pprefs> savedPrefs;
    bool savedLaunched = false;
};

// The number of pixels of exactly that colour inside the rectangle.
inline int countIn(const QImage& image, platform::Color colour, QRect area)
{
    int n = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) == colour.red && qGreen(p) == colour.green && qBlue(p) == colour.blue;
        }
    return n;
}

} // namespace textviewtest
