// The main deck players' event handlers.
#include "ui/main/registry/mawpla.h"

mawpla::mawpla()
{
    events.PrePlayEvent = [this] { Event_PrePlayEvent(); };
    events.Resetted = [this] { Event_Resetted(); };
    events.SaveBPM = [this](double bpm) { Event_SaveBPM(bpm); };
    events.SongLoaded = [this] { Event_SongLoaded(); };
    events.updatetransitiondevice = [this](bool flag) { Event_updatetransitiondevice(flag); };
}

void mawpla::Event_PrePlayEvent() {}

void mawpla::Event_Resetted() {}

void mawpla::Event_SaveBPM(double) {}

void mawpla::Event_SongLoaded() {}

void mawpla::Event_updatetransitiondevice(bool) {}
