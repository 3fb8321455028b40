/*
 * Connects a deck's wave view to the main window: a drop passes an origin test, goes to the main
 * window's loader and then to the base view, while a position change arrives through the events
 * callback and goes on to the slot's displays. Both paths pick their target by index(), so the
 * slot has to be set before either runs.
 */
#include "ui/main/editing/horizontalwavemaw.h"

#include "platform/checked.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void horizontalwavemaw::Constructor()
{
    wavec::Constructor();
    s_AcceptDragAndDrop = true;
    wid = 512;
    hei = 68;
    // The handler lives in the view itself, so it never outlives it.
    events.PositionChange = [this](double seconds, bool released) { PositionChanged(seconds, released); };
}

void horizontalwavemaw::Event_DropObject(const Ref<InternalDragItem>& item)
{
    DropOnWave(item);
    wavec::Event_DropObject(item);
}

void horizontalwavemaw::DropOnWave(const Ref<InternalDragItem>& item)
{
    // In slot 0 the ignored origins are "wavdisp0" and "title_0"; a drag from "title_1" still
    // loads there.
    const QString n = QString::number(index());
    if (item->Origin == QLatin1String("wavdisp") + n || item->Origin == QLatin1String("title_") + n)
        return;
    Globals::mainWindow->LoadToDeckFromDrag(index(), item, QLatin1String("wave") + n);
}

void horizontalwavemaw::PositionChanged(double seconds, bool)
{
    const Ref<PlayerContainer> panel = mawra::playerbackground(index());
    panel->Elapsed->Time(0, seconds);
    panel->Remaining->Time(0, seconds);
    platform::At(mawra::wavedeckbottom, index())->wavedeckdisplay->Position(seconds);
}
