// Saving the pane's first picture into the image-save folder (and into the
// picture window's image list), and printing it on 1, 2, 4, 8 or 16 pages
// through the page set-up and print dialogs.
#include "ui/pictures/picaltsc.h"

#include "base/system/keyboardstate.h"
#include "model/library/picmod.h"
#include "model/songs/songfromfile.h"
#include "platform/folderitem.h"
#include "platform/gui/graphics.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/printing/printchooser.h"
#include "ui/lists/printing/printersetup.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picturehelpers.h"
#include "ui/pictures/wapic.h"

using platform::Ref;

void picaltsc::SaveImage()
{
    const Ref<wapic> first = picx.value(0);
    if (!first || !first->p)
        return;
    const Ref<platform::FolderItem> file = picmod::Save(first->p, first->pn, QStringLiteral("image"));
    if (!file)
        return;
    picmod::saveLocationInfo(file->Parent(), file->Name(), first->url);
    if (!picwin::imglib)
        return;
    if (const Ref<songListsc> list = picwin::imglib->list.Get()) {
        if (const Ref<::plit> entry = Globals::FileToplit(QString(), file, false, list))
            list->Addrow(entry);
    }
}

void picaltsc::printer(std::int64_t layout)
{
    const Ref<wapic> first = picx.value(0);
    if (!first)
        return;
    Ref<PrinterSetup> setup = printsetup;
    if (!setup || Keyboard::AsyncShiftKey()) {
        auto fresh = platform::New<PrinterSetup>();
        if (!printing::Chooser().PageSetup(*fresh))
            return;
        printsetup = fresh;
        setup = fresh;
    }
    const Ref<platform::Graphics> surface = printing::Chooser().Print(*setup);
    if (!surface)
        return;
    first->makePrint(platform::Self(this));
    printhei = 0;
    printwid = 0;
    Ref<GrophicsCustom> context = platform::New<GrophicsCustom>(surface);
    const auto draw = [&](std::int64_t code) { DrawContentc(context, code); };
    const auto nextPage = [&] {
        surface->NextPage();
        context = platform::New<GrophicsCustom>(surface);
    };
    if (layout == 2) {
        draw(2);
        nextPage();
        draw(2);
    } else if (layout == 4) {
        draw(4);
        nextPage();
        draw(4);
        printwid = context->Width();
        printhei = 0;
        nextPage();
        draw(4);
        nextPage();
        draw(4);
    } else if (layout == 8 || layout == 16) {
        const std::int64_t columns = layout == 8 ? 2 : 4;
        for (std::int64_t c = 0; c < columns; ++c) {
            draw(layout);
            for (int k = 0; k < 3; ++k) {
                nextPage();
                draw(layout);
            }
            printhei = 0;
            printwid += 1;
            if (c != columns - 1)
                surface->NextPage();
        }
    } else {
        draw(1);
    }
    context = nullptr;
    surface->Release();
    ScaleResetDraw();
}
