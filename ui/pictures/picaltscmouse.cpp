// The picture browser pane's mouse and wheel, and the menus its presses
// build: the options menu "opts" of the pane, the picture menu "web p list"
// with its blur and tools submenus, and the link menu "web p list link".
// The menus' commands are in picaltscmenu.cpp.
#include "ui/pictures/picaltsc.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "platform/doevents.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/colorcodemodule.h"
#include "ui/pictures/wapic.h"

using platform::Ref;

namespace {

// This must equal notDrawn in picaltscdraw.cpp, which writes the mark tested here.
constexpr std::int64_t paneNotDrawn = -10000;

// Both edges count as inside: a left of 6 and a width of 100 accept x from 6 to 106. Where two
// areas touch, the loops below decide by list order.
bool within(std::int64_t x, std::int64_t y, std::int64_t left, std::int64_t top, std::int64_t width,
            std::int64_t height)
{
    return left <= x && x <= left + width && top <= y && y <= top + height;
}

std::int64_t prefInt(const char* key) { return Globals::Prefs->Int(QString::fromLatin1(key), 0); }

// LastChecked works on the item added last, so it has to follow AddItem directly.
void addChecked(const Ref<DMenu>& menu, const QString& text, bool checked)
{
    menu->AddItem(text, QString());
    menu->LastChecked(checked);
}

} // namespace

// Links are tried before pictures, and the pane's own menu opens only for a right press that
// neither of them took. A left press on empty ground returns false.
bool picaltsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    if (MouseDown(link, x, y) || MouseDown(picx, x, y))
        return true;
    if (!RightClick())
        return false;
    ShowPaneMenu(OptionsMenu());
    return true;
}

bool picaltsc::MouseDown(const QList<Ref<wapic>>& list, std::int64_t x, std::int64_t y)
{
    // The copy keeps the entries alive and the loop valid while a press is handled, since loading
    // a link below can replace the pane's lists.
    const QList<Ref<wapic>> entries = list;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Ref<wapic>& entry = entries[i];
        if (!entry)
            continue;
        if (entry->th) {
            // The area tested is the size of the picture as shown; th stands in while thm() gives
            // nothing.
            const Ref<Pocture> shown = entry->thm() ? entry->thm() : entry->th;
            // A picture that was not drawn is passed over whole, its link included, because its l
            // and t hold no usable place.
            if (entry->t == paneNotDrawn)
                continue;
            if (within(x, y, entry->l, entry->t, shown->width(), shown->height())) {
                // The entry is remembered before anything else happens, as MouseDrag and MouseUp
                // send their events to it.
                mouseDownCont = entry;
                if (!RightClick())
                    return entry->mouseDown(x, y, platform::Self(this));
                ShowPaneMenu(PictureMenu(i, entry));
                return true;
            }
        }
        if (entry->linkt == paneNotDrawn)
            continue;
        if (within(x, y, entry->linkl, entry->linkt, entry->linkw, entry->linkh)) {
            mouseDownCont = entry;
            if (RightClick()) {
                ShowPaneMenu(LinkMenu(i, entry));
                return true;
            }
            picwin::loadURL(entry->link);
        }
    }
    return false;
}

// The first loop clears every mark in the list and notes whether one was set; the second marks the
// first link under the pointer. Captions are redrawn on a hit, or when a link was just left and
// its underline has to go, so moves over empty ground cost no drawing.
void picaltsc::MouseMove(const QList<Ref<wapic>>& list, std::int64_t x, std::int64_t y)
{
    bool wasActive = false;
    for (const Ref<wapic>& entry : list) {
        if (!entry)
            continue;
        wasActive = wasActive || entry->linkactive == 1;
        entry->linkactive = 0;
    }
    for (const Ref<wapic>& entry : list) {
        if (entry && within(x, y, entry->linkl, entry->linkt, entry->linkw, entry->linkh)) {
            entry->linkactive = 1;
            DrawTexts();
            return;
        }
    }
    if (wasActive)
        DrawTexts();
}

bool picaltsc::doubleClick(std::int64_t x, std::int64_t y)
{
    // DoEvents inside the loop lets other events run, and these may change picx; the loop
    // therefore works on a copy.
    const QList<Ref<wapic>> entries = picx;
    for (const Ref<wapic>& entry : entries) {
        if (!entry || !entry->th) {
            platform::DoEvents();
            continue;
        }
        const Ref<Pocture> shown = entry->thm() ? entry->thm() : entry->th;
        if (!within(x, y, entry->l, entry->t, shown->width(), shown->height()))
            continue;
        if (RightClick()) {
            auto menu = platform::New<DMenu>();
            menu->AddItem(QStringLiteral("View"), QString());
            menu->AddItem(QStringLiteral("Save"), QString());
            menu->name = QStringLiteral("web p list");
            ShowPaneMenu(menu);
        } else if (!singlemode) {
            // In page mode a blurred picture takes two double-clicks: the first sets its blur to 0
            // and redraws it in place, the next opens it in the viewer.
            if (entry->blur > 0) {
                entry->blur = 0;
                entry->mThumb(platform::Self(this));
                DrawPic(entry, 0);
                return false;
            }
            picwin::viewMode(4);
            if (const Ref<picaltsc> viewer = picwin::viewerPane())
                viewer->SingleDlDoneImage(entry->p, entry->pn, entry->wurl(), entry);
        }
        platform::DoEvents();
    }
    return false;
}

void picaltsc::MouseDrag(std::int64_t x, std::int64_t y)
{
    // There is no hit test here: the entry that took the press keeps getting the drag even when
    // the pointer has left its area.
    if (mouseDownCont)
        mouseDownCont->mouseDrag(x, y, platform::Self(this));
}

void picaltsc::MouseUp(std::int64_t, std::int64_t)
{
    if (mouseDownCont)
        mouseDownCont->mouseUp(platform::Self(this));
}

void picaltsc::MouseMove(std::int64_t x, std::int64_t y)
{
    MouseMove(picx, x, y);
    MouseMove(link, x, y);
    // Besides the link marking, the first picture gets every move, whether or not the pointer is
    // over it.
    if (const Ref<wapic> first = picx.value(0))
        first->mousemove(x, y, platform::Self(this));
}

bool picaltsc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t vertical)
{
    if (singlemode) {
        const Ref<wapic> first = picx.value(0);
        if (!first)
            return true;
        if (const Ref<imgData> data = first->Data()) {
            // A vertical of 3 lowers post by 30, which moves the picture up; posltBounds then
            // corrects the new position before it is drawn.
            data->post -= vertical * 10;
            first->posltBounds(platform::Self(this));
        }
        Draw(nullptr, false, false);
        return true;
    }
    // Counting starts from the clamped scroll, not from the raw scrollp. If scrollp holds 900 but
    // the content ends at 500, a turn of -3 gives 482 at once instead of first working off the
    // excess.
    scrollp = Scrolla() + vertical * 6;
    Draw(nullptr, false, false);
    return false;
}

// "Unblur This" is offered only for a menu that belongs to a picture, so OptionsMenu passes 0 and
// PictureMenu 1. returnto names the pane as receiver of the choice.
void picaltsc::ADdBlurtoMenu(const Ref<DMenu>& menu, std::int64_t withUnblur)
{
    auto blurMenu = platform::New<DMenu>();
    if (withUnblur == 1) {
        blurMenu->AddItem(QStringLiteral("Unblur This"), QString());
        blurMenu->addsep();
    }
    const std::int64_t level = prefInt("web weblist blur");
    const char* levels[] = {"Blur Off", "Blur Min", "Blur 2", "Blur 3", "Blur 4"};
    for (int k = 0; k < 5; ++k)
        addChecked(blurMenu, QString::fromLatin1(levels[k]), level == k);
    blurMenu->addsep();
    addChecked(blurMenu, QStringLiteral("Partial Unblur"), prefInt("web weblist blur partial") == 1);
    blurMenu->returnto(platform::Self(this));
    blurMenu->name = QStringLiteral("blur m");
    menu->AddItem(QStringLiteral("Blur"), QString());
    menu->LastItem()->SubMenu = blurMenu;
}

Ref<DMenu> picaltsc::OptionsMenu()
{
    auto menu = platform::New<DMenu>();
    if (singlemode) {
        if (thumbMode == 1)
            addChecked(menu, QStringLiteral("Thumb Blur"), prefInt("web img thumb blur") == 1);
        // The tick and the colour box follow the same rule as optionsChoice, so the box shows the
        // colour its picker will open with.
        const bool own = prefInt("web img default color") == 1;
        addChecked(menu, QStringLiteral("Default Back Color..."), own);
        menu->LastItem()->Icon =
            ColorCodeModule::GetColorCodeBox(32, 13, own ? picmod::defaultbkColor : MoreGlobals::ListColors[18]);
    }
    ADdBlurtoMenu(menu, 0);
    menu->name = QStringLiteral("opts");
    menu->returnto(platform::Self(this));
    return menu;
}

Ref<DMenu> picaltsc::PictureMenu(std::int64_t index, const Ref<wapic>& entry)
{
    auto menu = platform::New<DMenu>();
    menu->extra = platform::Variant(index);
    menu->extra2 = platform::Variant(entry);
    if (!singlemode)
        menu->AddItem(QStringLiteral("View"), QString());
    // These texts are also the keys by which picaltscmenu.cpp finds the command, so a change here
    // needs the same change there. The degree sign is why they are read as UTF-8.
    for (const char* text : {"Save", "Print...", "Printon on Two (Landscape)...", "Add to 'Seen'",
                             "Rotate 90\u00B0 Clockwise", "Rotate 90\u00B0 Counter", "Mirror H", "Mirror V",
                             "Mirror VT", "Mirror VB", "Fit to Screen", "Reset Mask", "Save Edit"})
        menu->AddItem(QString::fromUtf8(text), QString());
    if (singlemode) {
        const Ref<::plit> current = pl();
        const bool own = current && current->imgDatap && current->imgDatap->iv[2] == 1;
        const Ref<Pocture> swatch = ColorCodeModule::GetColorCodeBox(32, 13, backColor());
        addChecked(menu, QStringLiteral("Back Color..."), own);
        menu->LastItem()->Icon = swatch;
    } else {
        menu->AddItem(QStringLiteral("Download"), QString());
        menu->AddItem(QStringLiteral("Copy Address"), QString());
        menu->AddItem(QStringLiteral("Copy Link"), QString());
    }
    menu->name = QStringLiteral("web p list");
    // The picture tools hang under the picture menu, so that their choices
    // can be reached.
    menu->AddItem(QStringLiteral("Tools"), QString());
    menu->LastItem()->SubMenu = ToolsMenu();
    menu->addsep();
    ADdBlurtoMenu(menu, 1);
    // The blur submenu is reached through the last item, so nothing may be added between
    // ADdBlurtoMenu and this line. It needs its own copy of the picture, because a choice made in
    // it arrives with the submenu, not with the picture menu.
    const Ref<DMenu> blurMenu = menu->LastItem()->SubMenu;
    blurMenu->extra = menu->extra;
    blurMenu->extra2 = menu->extra2;
    menu->returnto(platform::Self(this));
    return menu;
}

Ref<DMenu> picaltsc::LinkMenu(std::int64_t index, const Ref<wapic>& entry)
{
    auto menu = platform::New<DMenu>();
    for (const char* text : {"View", "Save", "Copy Link", "Download"})
        menu->AddItem(QString::fromLatin1(text), QString());
    menu->name = QStringLiteral("web p list link");
    menu->extra2 = platform::Variant(entry);
    menu->extra = platform::Variant(index);
    menu->returnto(platform::Self(this));
    return menu;
}

// The ticks are read from the settings toolsChoice changes, so the menu is correct only for the
// moment it is built. Recolor and Repo share repomode and can never both be ticked.
Ref<DMenu> picaltsc::ToolsMenu()
{
    auto menu = platform::New<DMenu>();
    const std::int64_t tool = prefInt("web img tool");
    addChecked(menu, QStringLiteral("Polyg"), tool == 0);
    addChecked(menu, QStringLiteral("Rect"), tool == 1);
    menu->addsep();
    addChecked(menu, QStringLiteral("Invert"), prefInt("web img tool invert") == 1);
    menu->addsep();
    addChecked(menu, QStringLiteral("Recolor"), picmod::repomode == 2);
    addChecked(menu, QStringLiteral("Repo"), picmod::repomode == 1);
    menu->addsep();
    addChecked(menu, QStringLiteral("Repo Dupl"), picmod::repoopt[0] == 1);
    addChecked(menu, QStringLiteral("Repo Same XY"), picmod::repomodesame == 1);
    menu->AddItem(QStringLiteral("Unrepo"), QString());
    menu->AddItem(QStringLiteral("Repo Apply"), QString());
    menu->addsep();
    for (int k = 0; k < 3; ++k)
        addChecked(menu, QStringLiteral("Repo Blur ") + QString::number(k), picmod::repoblur == k);
    menu->name = QStringLiteral("tools");
    menu->returnto(platform::Self(this));
    return menu;
}

void picaltsc::ShowPaneMenu(const Ref<DMenu>& menu)
{
    // The picture window's canvas is the fallback; a holder that is itself a pgui takes its place.
    // With neither, no menu is shown.
    Ref<pgui> canvas = picwin::canvas;
    // A pane on another window's canvas opens its menus there.
    if (const Ref<scParent> holder = parentp()) {
        if (platform::IsA<pgui>(holder))
            canvas = platform::Cast<pgui>(holder);
    }
    if (canvas)
        canvas->ShowMenu(menu, platform::Self(this));
}
