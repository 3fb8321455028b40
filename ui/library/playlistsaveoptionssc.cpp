#include "ui/library/playlistsaveoptionssc.h"

#include "ui/kit/labels/labelscra.h"
#include "model/lists/playlistsaveopts.h"

void playlistSaveOptionssc::Constructor()
{
    wid = 100;
    hei = 28;
    title = platform::New<labelscRA>();
    title->Constructor();
    title->wid = 180;
    title->hei = 20;
    ps = platform::New<playlistSaveOpts>();
    sc::Constructor();
}
