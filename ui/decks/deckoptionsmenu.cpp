/*
 * Puts a three-dot button on a deck panel and carries out the menu it opens. A press on the button
 * leads to showOptionsMenu, which builds the menu from the deck's present state and names the
 * panel as the receiver of the choice. MenuChoice later acts on the chosen item. The two functions
 * are tied by the menu's name and the item texts, so a text changed in one must be changed in the
 * other.
 */
#include "ui/decks/deckoptionsmenu.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckviews.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/singlefilebrowserwin.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "platform/text.h"

using platform::Ref;

plaoptionssc::plaoptionssc() { s_name = QStringLiteral("options"); }

void plaoptionssc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(platform::Color{0x5a, 0x5e, 0x66});
    g->fillEntire();
    // Three dots across the middle.
    g->ForeColor(platform::Color{0xe8, 0xe8, 0xe8});
    const std::int64_t y = hei / 2 - 1;
    // At the size addOptions gives, 20 by 14, the dots start at x 4, 9 and 14 on row 6, which
    // leaves four pixels free on either side.
    for (std::int64_t i = 0; i < 3; ++i)
        g->FillRect(wid / 2 - 6 + i * 5, y, 2, 2);
}

bool plaoptionssc::MouseDown(std::int64_t, std::int64_t, bool)
{
    // Both references are weak, so either object may be gone by now; without both there is nothing
    // to open and the press is declined.
    const Ref<ppla> owner = deck.Get();
    const Ref<sc> target = panel.Get();
    if (!owner || !target)
        return false;
    deckoptions::showOptionsMenu(*owner, RealLeftout(), RealTopout() + heiout(), target);
    return true;
}

namespace deckoptions {

Ref<plaoptionssc> addOptions(const Ref<scContainer>& panel, const Ref<ppla>& deck, std::int64_t left,
                             std::int64_t top)
{
    auto options = platform::New<plaoptionssc>();
    options->deck = deck;
    options->panel = panel;
    options->wid = 20;
    options->hei = 14;
    panel->adder(0, options, left, top, false);
    // The two kinds of panel keep the deck and the button in fields of their own; another
    // container gets only the button.
    if (platform::IsA<splitterViewsc>(panel)) {
        const Ref<splitterViewsc> strip = platform::Cast<splitterViewsc>(panel);
        strip->p = deck;
        strip->options = options;
    } else if (platform::IsA<PlayerContainer>(panel)) {
        const Ref<PlayerContainer> player = platform::Cast<PlayerContainer>(panel);
        player->pla = deck;
        player->options = options;
    }
    return options;
}

void showOptionsMenu(ppla& deck, std::int64_t x, std::int64_t y, const Ref<sc>& control)
{
    pplaSettings& settings = *deck.Settingsp;
    const Ref<pgui> canvas = panelhost::Host().Canvas();
    auto menu = platform::New<DMenu>();
    menu->AddItem(QStringLiteral("Open File..."), QString());
    // Only the deck strip offers to record the deck.
    if (platform::IsA<splitterViewsc>(control))
        menu->AddItem(deck.isrecordthis(0) == 1 ? QStringLiteral("Record This Stop") : QStringLiteral("Record This"),
                      QString());
    menu->AddItem(QStringLiteral("Song Info..."), QString());
    menu->AddItem(QStringLiteral("Comment..."), QString());
    menu->addsep();
    menu->AddItem(QStringLiteral("Limiter"), QString());
    // LastChecked marks the item added just before it, so it must directly follow its AddItem.
    menu->LastChecked(settings.intv[0] == 1);
    menu->AddItem(QStringLiteral("Same Wave Zoom"), QString());
    menu->LastChecked(Globals::samewavezoom);
    menu->returnto(control);
    menu->name = QStringLiteral("plaopts");
    canvas->ShowMenu(menu, x, y);
}

bool MenuChoice(const Ref<ppla>& deck, const Ref<sc>& panel, const Ref<DMenu>& menu)
{
    if (!menu || !platform::TextEquals(menu->name, QStringLiteral("plaopts")) || !deck)
        return false;
    const QString text = menu->text();
    const auto is = [&text](const char* item) { return platform::TextEquals(text, QString::fromLatin1(item)); };
    if (is("Open File...")) {
        const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
        chooser->Construct(QStringLiteral("openfile"), panel, QStringLiteral("returnto"));
        chooser->Show();
    } else if (is("Record This") || is("Record This Stop")) {
        // Both labels lead to the same call; isrecordthis only decided which one the menu showed.
        deck->recordThis(0, QString());
    } else if (is("Song Info...") || is("Comment...")) {
        playbackOptions::songInfo(deck->TheItem, is("Comment...") ? 1 : 0);
    } else if (is("Limiter")) {
        pplaSettings& settings = *deck->Settingsp;
        // Flips between 0 and 1, so it relies on the setting holding one of these two.
        settings.intv[0] = 1 - settings.intv[0];
        settings.upd();
    } else if (is("Same Wave Zoom")) {
        Globals::samewavezoom = !Globals::samewavezoom;
        const Ref<wavec>& first = mawra::horizontalwave[0];
        const Ref<wavec>& second = mawra::horizontalwave[1];
        // Turning it on brings the first waveform to the second's zoom, whichever deck's menu was
        // used; turning it off leaves both zooms as they are.
        if (Globals::samewavezoom && first && second)
            first->Zoom(0, false, second->pzoom());
    }
    // True says that the menu was this one, even if no item text matched.
    return true;
}

} // namespace deckoptions
