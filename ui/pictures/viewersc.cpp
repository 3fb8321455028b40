/*
 * Shows one picture, zoomed and centred, and handles its download, saving and options menu. The
 * original stays in cont->p; buildDisplay makes a scaled copy of it, and DrawContent paints that
 * copy, so a change of scale or of DontScaleLarger needs buildDisplay before Draw. Load empties
 * the control and starts a download, which ends in DlDone and from there in picset. An l or t of
 * -1 stands for centred. Menu choices come back through MenuSelectionev, matched by menu name and
 * item text.
 */
#include "ui/pictures/viewersc.h"

#include "base/common/module1.h"
#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/pictures/picturehelpers.h"
#include "ui/pictures/wapic.h"
#include "ui/pictures/webpicsocket.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

constexpr double zoomStep = 0.04;
// Keeps the scale above zero: 25 steps down from 1.0 end here, and one step up then gives 0.041.
constexpr double zoomFloor = 0.001;

std::int64_t viewerPref(const char* key, std::int64_t fallback)
{
    return Globals::Prefs->Int(QString::fromLatin1(key), fallback);
}

// Writes 1 minus the stored value, so the preference must hold 0 or 1.
void viewerToggle(const char* key) { Globals::Prefs->SetInt(QString::fromLatin1(key), 1 - viewerPref(key, 0)); }

void viewerChecked(const Ref<DMenu>& menu, const QString& text, bool checked)
{
    menu->AddItem(text, QString());
    // Applies to the item added last, so it has to follow AddItem directly.
    menu->LastChecked(checked);
}

} // namespace

// Nothing while a download runs, since Load empties cont; callers must test the result.
Ref<Pocture> viewersc::shownPicture() const { return cont ? cont->p : nullptr; }

void viewersc::Scaling()
{
    const Ref<Pocture> picture = shownPicture();
    if (!picture || wid <= 0 || hei <= 0)
        return;
    const double w = double(picture->width());
    const double h = double(picture->height());
    if (w <= 0 || h <= 0)
        return;
    // The longer side is fitted to the view and the other follows from the proportions; a square
    // counts as wide. An 800 x 400 picture in a view 1000 wide becomes 1000 x 500 at scale 1, or
    // stays 800 x 400 with DontScaleLarger.
    if (w >= h) {
        const double s = DontScaleLarger ? scale * std::min(1.0, w / double(wid)) : scale;
        nw = std::int64_t(double(wid) * s);
        nh = std::int64_t(h * double(nw) / w);
    } else {
        const double s = DontScaleLarger ? scale * std::min(1.0, h / double(hei)) : scale;
        nh = std::int64_t(double(hei) * s);
        nw = std::int64_t(w * double(nh) / h);
    }
}

void viewersc::Scaling(std::int64_t steps)
{
    const Ref<Pocture> picture = shownPicture();
    // With DontScaleLarger a small picture already stands at its largest, scale 1.0, so a step up
    // would change nothing. The size now shown is turned into a plain scale and the limit dropped:
    // a picture 500 wide in a view of 1000 goes from 1.0 to 0.5, and the step below makes it 0.54.
    if (scale == 1.0 && steps == 1 && DontScaleLarger && picture && wid > 0 && hei > 0) {
        const double w = double(picture->width());
        const double h = double(picture->height());
        scale = w >= h ? std::min(1.0, w / double(wid)) : std::min(1.0, h / double(hei));
        DontScaleLarger = false;
    }
    scale = std::min(1.0, std::max(zoomFloor, scale + zoomStep * double(steps)));
    // The display picture follows the zoom, so that the drawing centres the
    // size now asked for.
    buildDisplay();
    Draw(nullptr, false, false);
}

void viewersc::buildDisplay()
{
    const Ref<Pocture> picture = shownPicture();
    if (!picture)
        return;
    Scaling();
    // A strong zoom out can round a side down to 0: scale 0.001 in a view 800 wide gives 0.8, cut
    // to 0. The display picture is then removed and just the background is drawn.
    if (nw <= 0 || nh <= 0) {
        cont->thm(nullptr);
        return;
    }
    const Ref<Pocture> display = Globals::DNewPocture(nw, nh);
    // Scaled from the original, not from the previous display picture, so repeated zooming does
    // not add up losses.
    display->Grophics()->DrawPicture(picture, 0, 0, nw, nh, 0, 0, picture->width(), picture->height());
    cont->thm(display);
}

void viewersc::picset(const Ref<Pocture>& picture)
{
    cont = New<wapic>();
    // This, the scale and the picture have to be set before buildDisplay, which computes the size
    // from them.
    DontScaleLarger = picmod::imagesDontScaleLarger() == 1;
    scale = 1.0;
    cont->p = picture;
    buildDisplay();
    l = t = -1;
    Draw(nullptr, false, false);
    if (parentp())
        SetFocusUp();
}

void viewersc::picset(const Ref<Pocture>& picture, const QString& name, const QString& address)
{
    picset(picture);
    // Save uses the name for the file and the address for the location note.
    url = address;
    pn = name;
}

void viewersc::Load(const QString& address)
{
    h = New<webpicsocket>();
    // The former picture disappears at once instead of staying up during the download.
    cont = nullptr;
    Draw(nullptr, false, false);
    l = t = -1;
    const Ref<platform::FolderItem> folder = Globals::GetSettingsFolderWeb();
    if (!folder)
        return;
    const QString name = QStringLiteral("temp") + (address.contains(QLatin1Char('.')) ? Module1::namext(address) : QString());
    // If an earlier temporary file is still there, ChildMultiple picks the target instead.
    Ref<platform::FolderItem> target = folder->Child(name);
    if (target && target->Exists())
        target = libpaths::ChildMultiple(folder, name, 0, 0);
    // The viewer holds the socket and the socket holds this handler, so a strong reference would
    // keep all of them alive in a circle. With a weak one, a download that outlasts the viewer
    // ends without effect.
    const platform::WeakRef<viewersc> self(platform::Self(this));
    h->onDone = [self, address](const Ref<platform::FolderItem>& file, const QString& shownName) {
        if (const Ref<viewersc> viewer = self.Get())
            viewer->DlDone(file, shownName, address);
    };
    h->Get(address, target);
}

void viewersc::DlDone(const Ref<platform::FolderItem>& file, const QString& name, const QString& address)
{
    // A failed download, or a file that is no picture, leaves the control
    // empty, as Load left it.
    const Ref<Pocture> picture = file ? Globals::openAsPocture(file) : nullptr;
    if (!picture)
        return;
    picset(picture);
    url = address;
    pn = name;
}

void viewersc::Save()
{
    const Ref<Pocture> picture = shownPicture();
    if (!picture)
        return;
    const Ref<platform::FolderItem> written = picmod::Save(picture, pn, QStringLiteral("image"));
    // Folder and name come from the file written, because saving may have changed the name.
    // Without a file no note is made.
    if (written)
        picmod::saveLocationInfo(written->Parent(), written->Name(), url);
}

void viewersc::DrawContent(const Ref<GrophicsCustom>& context, bool, std::int64_t)
{
    if (!context)
        return;
    context->ForeColor(MoreGlobals::ListColors[17]);
    context->FillRect(0, 0, wid, hei);
    if (!cont || !cont->thm())
        return;
    const Ref<Pocture> display = cont->thm();
    // Taken from the display picture itself, so the rectangle drawn fits it exactly.
    nw = display->width();
    nh = display->height();
    // A picture 540 wide in a view of 1000 starts at 230; one wider than the view starts at a
    // negative place and is cut at both sides.
    nl = l == -1 ? (wid - nw) / 2 : std::int64_t(l);
    nt = t == -1 ? (hei - nh) / 2 : std::int64_t(t);
    // Passed on to cont, which also gets the mouse drags.
    cont->l = nl;
    cont->t = nt;
    context->DrawPicture(display, nl, nt, nw, nh, 1.0, 0, 0, nw, nh, false, false);
}

Ref<DMenu> viewersc::OptionsMenu()
{
    auto menu = New<DMenu>();
    // The item texts double as keys in MenuSelectionev, so a changed text has to be changed there
    // too.
    viewerChecked(menu, QStringLiteral("Don't Scale to Larger"), viewerPref("web images scale larger", 1) == 1);
    menu->AddItem(QStringLiteral("Reset"), QString());
    menu->AddItem(QStringLiteral("Select Save to Folder..."), QString());
    menu->AddItem(QStringLiteral("Save Images as JPEG"), QString());
    auto blur = New<DMenu>();
    const std::int64_t level = viewerPref("web img blur", 0);
    const char* levels[] = {"Blur Off", "Blur Min", "Blur 2", "Blur 3", "Blur 4"};
    for (int k = 0; k < 5; ++k)
        viewerChecked(blur, QString::fromLatin1(levels[k]), level == k);
    blur->addsep();
    viewerChecked(blur, QStringLiteral("Partial Unblur"), viewerPref("web img blur partial", 0) == 1);
    blur->name = QStringLiteral("blur m");
    // The submenu needs its own return target and name, since its choices arrive separately from
    // those of the main menu.
    blur->returnto(platform::Self(this));
    menu->AddItem(QStringLiteral("Blur"), QString());
    menu->LastItem()->SubMenu = blur;
    menu->name = QStringLiteral("opts");
    menu->returnto(platform::Self(this));
    return menu;
}

bool viewersc::MouseDown(std::int64_t, std::int64_t, bool)
{
    if (!RightClick())
        return false;
    // The menu opens on the parent when that is a canvas, otherwise on the picture window's
    // canvas. With neither there is no menu, but the right click still counts as handled.
    Ref<pgui> canvas = picwin::canvas;
    if (const Ref<scParent> holder = parentp(); holder && platform::IsA<pgui>(holder))
        canvas = platform::Cast<pgui>(holder);
    if (canvas)
        canvas->ShowMenu(OptionsMenu(), platform::Self(this));
    return true;
}

void viewersc::MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const QString item = menu->text();
    if (menu->name == QLatin1String("opts")) {
        if (item == QLatin1String("Don't Scale to Larger")) {
            viewerToggle("web images scale larger");
            // Read back from the preference, so this control and the stored setting agree before
            // the picture is rebuilt.
            DontScaleLarger = viewerPref("web images scale larger", 1) == 1;
            buildDisplay();
            Draw(nullptr, false, false);
        } else if (item == QLatin1String("Reset")) {
            scale = 1.0;
            // Forgets a set position as well as the zoom, so the picture is centred again.
            l = t = -1;
            buildDisplay();
            Draw(nullptr, false, false);
        } else if (item == QLatin1String("Select Save to Folder...")) {
            picmod::imageSaveFolderSelect();
        } else if (item == QLatin1String("Save Images as JPEG")) {
            viewerToggle("web format jpeg");
        }
        return;
    }
    if (menu->name != QLatin1String("blur m"))
        return;
    // The position in this list is the number stored, so the order must match the levels in
    // OptionsMenu: "Blur 3" stores 3.
    const QStringList levels{QStringLiteral("Blur Off"), QStringLiteral("Blur Min"), QStringLiteral("Blur 2"),
                             QStringLiteral("Blur 3"), QStringLiteral("Blur 4")};
    if (const qsizetype level = levels.indexOf(item); level >= 0)
        Globals::Prefs->SetInt(QStringLiteral("web img blur"), level);
    else if (item == QLatin1String("Partial Unblur"))
        viewerToggle("web img blur partial");
    ResetBlur();
    Draw(nullptr, false, false);
}

void viewersc::MouseDrag(std::int64_t x, std::int64_t y)
{
    // Without a picture, as during a download, there is nothing to drag.
    if (cont && cont->p)
        cont->mouseDrag(x, y, nullptr);
}

void viewersc::MouseUp(std::int64_t, std::int64_t)
{
    if (!cont || !cont->p)
        return;
    cont->mouseUp(nullptr);
    Draw(nullptr, false, false);
}

bool viewersc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t vertical)
{
    // The wheel's vertical amount is the number of zoom steps: -3 takes a scale of 0.5 to 0.38.
    Scaling(vertical);
    return false;
}
