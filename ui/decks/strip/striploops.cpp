// The loop-memory strip: its buttons and label act on the loop memories of
// the song on the deck. The arrows step through them (recalling the memory
// cued when the deck stands cued, when the setting "loop navi cue" asks for
// it, or on a secondary click), play/pause and cue recall the current one as
// the deck's loop, plus and minus add and delete memories, the label names
// the current one and a double click renames it, and a secondary click on
// cue opens the "cuer" menu. A change reaches the other strips and loop
// panels of the same song through Globals::updateLoopers.
#include "ui/kit/widgets/panels/splitterviewsc.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "platform/text.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/controls/nameis.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::Variant;

namespace {

// The memory stored in the entry's current slot; nothing for an empty slot
// or a cursor outside the list.
platform::Ref<bookmarkpl> storedMemory(const plit& entry)
{
    const QList<platform::Ref<bookmarkpl>>& memories = entry.Song()->loopp;
    return entry.pindl >= 0 && entry.pindl < memories.size() ? memories[entry.pindl] : nullptr;
}

// "loop", the current slot's number, " / ", the number of slots, a blank
// and the memory's name.
QString loopLabel(const plit& entry)
{
    const platform::Ref<bookmarkpl> memory = storedMemory(entry);
    return QStringLiteral("loop ") + QString::number(entry.pindl + 1) + QStringLiteral(" / ") +
           QString::number(entry.Song()->loopp.size()) + QStringLiteral(" ") + (memory ? memory->s : QString());
}

} // namespace

Variant splitterViewsc::LoopmodeA(const QString& name, const Variant&, std::int64_t kind,
                                  const platform::Ref<sc>& control)
{
    const platform::Ref<plit> entry = p ? p->TheItem : nullptr;
    const platform::Ref<splitterViewsc> self = platform::Self(this);
    const auto propagate = [&] { Globals::updateLoopers(nullptr, self, 0); };

    if (is(name, "labeli")) {
        if (kind == 1)
            return entry ? Variant(loopLabel(*entry)) : Variant();
        if (kind == 9 && entry)
            Globals::AskForName(QStringLiteral("labelre"), self, entry->loopMemGet()->s, nullptr);
        return Variant();
    }
    if (kind != 2)
        return Variant();

    if (is(name, "p")) {
        if (!entry)
            return Variant();
        entry->loopMemNav(-2);
        if (p->state_loopactive())
            p->LoopOut(0);
        propagate();
        labelwaveupd();
        LoopModeUpd();
    } else if (is(name, "m")) {
        if (entry) {
            QList<platform::Ref<bookmarkpl>>& memories = entry->Song()->loopp;
            const std::int64_t last = memories.size() - 1;
            // The last remaining slot is never removed.
            if (last > 0) {
                memories.removeAt(std::clamp<std::int64_t>(entry->pindl, 0, last));
                entry->pindl = std::clamp<std::int64_t>(entry->pindl, 0, last - 1);
                LoopModeUpd();
                propagate();
            }
        }
        labelwaveupd();
    } else if (is(name, "l") || is(name, "r")) {
        if (entry) {
            entry->loopMemNav(is(name, "l") ? -1 : 1);
            const bool recall = p->IsCued || Globals::Prefs->Int(QStringLiteral("loop navi cue"), 0) == 1 ||
                                (control && control->RightClick());
            if (recall) {
                p->Cue(false, 0, 0);
                p->looppGo(entry->loopMemGet(), true, 0);
                p->Cue(false, 0, 0);
                if (p->state_loopactive())
                    if (const platform::Ref<wavec> view = p->wave.Get())
                        view->DrawDirt();
            }
            LoopModeUpd();
        }
        labelwaveupd();
    } else if (is(name, "pp")) {
        if (!entry)
            return Variant();
        const platform::Ref<bookmarkpl> memory = entry->loopMemGet();
        if (p->IsPlaying() && p->state_loopactive() && p->LoopInstance && p->LoopInstance->loopin == memory->p)
            p->Stop();
        else
            p->looppGo(memory, false, 0);
    } else if (is(name, "cue")) {
        if (RightClick()) {
            auto menu = platform::New<DMenu>();
            menu->AddItem(QStringLiteral("Copy"), QString());
            menu->AddItem(QStringLiteral("Paste"), QString());
            menu->AddItem(QStringLiteral("Set"), QString());
            menu->name = QStringLiteral("cuer");
            menu->returnto(self);
            if (panelhost::Host().Canvas() && control)
                panelhost::Host().Canvas()->ShowMenu(menu, control->RealLeft(), control->RealTop());
        } else if (entry) {
            p->looppGo(entry->loopMemGet(), true, 0);
        }
    }
    return Variant();
}

void splitterViewsc::LoopModeUpd()
{
    if (loopview)
        loopview->DrawAllControls2();
    const platform::Ref<plit> entry = p ? p->TheItem : nullptr;
    if (!entry || !p->LoopInstance)
        return;
    if (const platform::Ref<bookmarkpl> memory = storedMemory(*entry)) {
        p->LoopInstance->cr = memory->cr;
        p->LoopInstance->val[0] = memory->val[0];
    }
}
