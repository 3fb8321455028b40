/*
 * Carries stored interface settings into the globals the drawing code reads, then has the affected
 * parts of the main window placed, reopened or redrawn. The globals are written first, so a window
 * that is built later finds the values in place. The canvas is reached through mainCanvas, and a
 * missing one ends the window part of a step. The zoom must be applied before the wave width,
 * which is computed from it.
 */
#include "ui/settings/interfaceapply.h"

#include "app/appobject.h"
#include "base/settings/prefmo.h"
#include "base/settings/uimouse.h"
#include "model/transitions/playbackoptions.h"
#include "platform/gui/cursor.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/decks/deckviews.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/host/pguiposition.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/mainwindowview.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/librarycontainer.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <QStringList>

#include <cmath>

namespace prefmo {

namespace {

// The main window's canvas, nothing without the window or its canvas.
platform::Ref<pgui> mainCanvas() { return Globals::mainView().canvas(); }

void recreate(const platform::Ref<wavec>& view)
{
    if (view)
        view->CreateWavePocture();
}

} // namespace

void applyInterfacePosition(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char(','));
    const windowmod::Screen screen = windowmod::CurrentScreen();
    bool changed = false;
    for (int i = 1; i <= 4; ++i) {
        // A field that is missing counts as 0: the text "10,20" gives 10, 20, 0, 0 and so turns
        // interfaceposition_enabledw off.
        double value = i <= fields.size() ? platform::Val(fields[i - 1]) : 0;
        if (i == 3)
            interfaceposition_enabledw = value > 0;
        // The first two fields are held to the screen's width and height from above only; a
        // negative value passes, and the third and fourth fields are not limited.
        if (i == 1)
            value = std::min(value, double(screen.width));
        if (i == 2)
            value = std::min(value, double(screen.height));
        if (value != double(interfaceltwh[std::size_t(i - 1)]))
            changed = true;
        interfaceltwh[std::size_t(i - 1)] = platform::Trunc(value);
    }
    // A small screen without a stored size shows the interface over it all;
    // this is no change of the stored position.
    if (interfaceltwh[2] < 1 && interfaceltwh[3] <= 0 && screen.width < 1024)
        interfaceltwh = {0, 0, screen.width, screen.height};
    // The values above are stored even during the launch; only the placing of the canvas waits
    // until it is finished.
    if (!changed || !app().LaunchFinished)
        return;
    if (const platform::Ref<pgui> canvas = mainCanvas()) {
        setpguipos(*canvas, nullptr, 0);
        if (windowm* window = Globals::mainView().window())
            window->update();
    }
}

void applyGUIZoom(double stored)
{
    // Goes back to 1 on each call, even when guizoom2 turns out unchanged and the canvas stays
    // open.
    ProGrophics::GUIzoom = 1.0;
    // A zoom of 0 or below, or not a number, would make unzoomed lengths
    // divide by 0 or flip; the interface is then shown unzoomed.
    const double zoom = std::isfinite(stored) && stored > 0 ? stored : 1.0;
    if (!ProGrophics::guizoom2_set(zoom))
        return;
    if (const platform::Ref<pgui> canvas = mainCanvas())
        canvas->ReOpen();
}

void applyWaveShowPast(std::int64_t stored, std::int64_t mode)
{
    // A stored 100 at a zoom of 1.5 gives 150; fractions are cut off. A new zoom therefore counts
    // as a change here even when the stored setting is the same.
    const std::int64_t width = platform::Trunc(double(stored) * ProGrophics::guizoom2);
    const bool changed = width != wsp1;
    // Stored in every mode, so a change taken over in another mode is no longer a change for a
    // later call in mode 1.
    wsp1 = width;
    if (!changed || mode != 1)
        return;
    recreate(panelhost::Host().EditorWave());
    recreate(mawra::horizontalwave[0]);
    recreate(mawra::horizontalwave[1]);
    if (mawra::libraryarea)
        recreate(mawra::libraryarea->waver);
    // The deck view and its wave are tested separately: the view here, the wave in recreate.
    for (const platform::Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (view)
            recreate(view->wave);
}

void applyPointerPicture(std::int64_t magn)
{
    const platform::Ref<Pocture> picture = imageModul::giff(QStringLiteral("curs"), QStringLiteral("curs_mask"));
    // Without scaling the skin's picture is used directly; when the skin gives none, the pointer
    // picture is cleared.
    if (!picture || magn <= 0) {
        uimousep = picture;
        return;
    }
    // magn counts in tenths: 15 makes a 32-pixel picture 48 pixels wide, 10 keeps its size.
    const std::int64_t width = platform::Trunc(double(picture->width()) * double(magn) / 10);
    const std::int64_t height = platform::Trunc(double(picture->height()) * double(magn) / 10);
    const platform::Ref<Pocture> scaled = mbsrep::scalingMBSv(picture, 0, width, height);
    const platform::Ref<Pocture> mask = mbsrep::scalingMBSv(imageModul::giff(QStringLiteral("curs_mask")), 0, width, height);
    // The mask is scaled to the same width and height as the picture and then drawn into the
    // scaled picture's own mask, so that the two cover each other exactly.
    scaled->mask()->Grophics()->DrawPicture(mask, 0, 0, width, height, 0, 0, width, height);
    uimousep = scaled;
}

void applyCursors()
{
    const platform::Ref<pgui> canvas = mainCanvas();
    if (!canvas)
        return;
    if (windowm* window = Globals::mainView().window())
        platform::cursor::Set(*window, platform::cursor::Shape::Arrow);
    // The view gets its cursor apart from the window, and only when the canvas already has one.
    if (QWidget* view = canvas->canvasIfMade())
        platform::cursor::Set(*view, platform::cursor::Shape::Arrow);
    canvas->uimousecurs = nullptr;
}

} // namespace prefmo
