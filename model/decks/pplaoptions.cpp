// The deck's repeat-one flag.
#include "model/decks/ppla.h"

#include "model/bridge/mainwindowrequests.h"

void ppla::IsRepeatOne(bool value)
{
    IsRepeatOneval = value;
    mainwindow::requests().UpdTransPlay(0);
}
