// The editor view's handling of what dialogs, tools and drops hand back:
// the name window's answers (the document's name, a list row's name), the
// value window's lengths, the background file chosen, the Arrange tool's
// Done, the quick render's saved files and an item dropped on the view. An
// answer whose target (a current or previous part, a selected layer, a
// storage part or folder) is missing changes nothing.
#include "ui/composition/view/complayerview.h"

#include "ui/composition/complayerlistsc.h"
#include "base/common/module1.h"
#include "base/files/foitem.h"
#include "composition/clext.h"
#include "composition/complayerpart.h"
#include "model/files/filelookup.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/values/displays/digiteditsc.h"

using platform::Ref;

namespace {

// The list's index is appended to this prefix, so the tag "list name 2" names the storage list's
// row.
const QString clvListNameKey = QStringLiteral("list name ");

} // namespace

// Sorts answers by code. For 55 the first value is the file and the second the id of the request;
// for 1 and 2 the first is the tag or key and the second the typed text.
void complayerview::actionc(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                            const platform::Variant&)
{
    if (!clp)
        return;
    if (code == 991) {
        clp->clextp->secondrearrange_done();
        return;
    }
    // Both file choosers answer with code 55, so the id in v2 tells them apart. A value that holds
    // no file is dropped here for the background file, and by videoFileChosen's own test for the
    // video.
    if (code == 55 && v2.StringValue().compare(QLatin1String("bkfile select"), Qt::CaseInsensitive) == 0) {
        if (const Ref<platform::FolderItem> file = v1.ObjectValue<platform::FolderItem>())
            clp->clextp->bkfile_selectfile_selected(file);
    } else if (code == 55 && v2.StringValue().compare(videoSelectId, Qt::CaseInsensitive) == 0) {
        videoFileChosen(v1.ObjectValue<platform::FolderItem>());
    } else if (code == 1) {
        asknameeventact(v1.StringValue(), v2.StringValue());
    } else if (code == 2) {
        valueAnswer(v1.StringValue(), v2.StringValue());
    }
}

void complayerview::filesAvailablee(const std::vector<Ref<foitem>>& files, const QString& id)
{
    if (!clp || id.compare(QLatin1String("quickrender"), Qt::CaseInsensitive) != 0)
        return;
    // Only the first saved file is remembered; an empty answer keeps the earlier one.
    if (!files.empty() && files.front())
        clp->clextp->quickrender_lastfile = files.front()->f;
    // Moves on even when no file came back, so an empty answer does not hold up the remaining
    // parts.
    if (clp->clextp->quickrender_whattorender == 0)
        clp->clextp->quickrender_nextpart();
}

void complayerview::askName()
{
    // "Name" is the tag asknameeventact tests for the document's own name; changing one means
    // changing the other.
    if (clp)
        Globals::AskForName(QStringLiteral("Name"), platform::Self(this), clp->name, nullptr);
}

void complayerview::asknameeventact(const QString& tag, const QString& text)
{
    if (!clp)
        return;
    if (tag.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
        // The name is stored before menurenamepost is called, so that call finds the new one.
        clp->name = text;
        clp->menurenamepost();
        return;
    }
    for (std::int64_t n = 0; n <= 4; ++n)
        if (tag.compare(clvListNameKey + QString::number(n), Qt::CaseInsensitive) == 0)
            renameAnswer(n, text);
}

void complayerview::renameAnswer(std::int64_t list, const QString& text)
{
    // Parts, layers and folders share this base, so one assignment to name serves all five lists.
    // An unknown index leaves the target null and ends the method.
    Ref<compLayerObj> target;
    switch (list) {
    case 0: target = Curp(); break;
    case 1: target = Sellayer(); break;
    case 2: target = clp->Curs(); break;
    case 3:
        // A storage layer is reached through the current storage part, which may itself be
        // missing.
        if (const Ref<compLayerPart> storage = clp->Curs())
            target = storage->selLayer();
        break;
    case 4: target = clp->CurFold(); break;
    default: break;
    }
    if (!target)
        return;
    target->name = text;
    // The player deck is updated as well when a layer of the current part is renamed.
    if (list == 1)
        if (const Ref<deckaltviewsc> deck = plaview.Get())
            deck->Updateplayer();
    if (const Ref<compLayerListsc> drawn = listviewbyindex(list))
        drawn->Draw(-1);
}

void complayerview::valueAnswer(const QString& key, const QString& text)
{
    // The text is read as a plain scaled length in mode 0, and also in other modes when the part
    // has no tempo: lenmodev 2 with bpm 0 still goes to lenFromScaled. Otherwise LenBPMFromString
    // interprets it.
    const auto setLength = [&](compLayerPart& p) {
        if (p.lenmodev == 0 || p.bpm() == 0)
            p.lenFromScaled(Module1::valuef_fromstr(text));
        else
            p.LenBPMFromString(text);
    };
    const auto waveDirty = [this] {
        if (const Ref<deckaltviewsc> deck = plaview.Get())
            if (deck->wave) {
                // Marked dirty before the draw, so that the waveform is rebuilt for the new
                // length.
                deck->wave->setDirt();
                deck->wave->Draw(nullptr, false, false);
            }
    };
    if (key.compare(QLatin1String("len set"), Qt::CaseInsensitive) == 0) {
        const Ref<compLayerPart> p = Curp();
        if (!p)
            return;
        setLength(*p);
        // Tested afresh after the change, on the mode and tempo the part has now.
        if (p->lenmodev == 0 || p->bpm() == 0)
            lenpDrawN();
        waveDirty();
    } else if (key.compare(QLatin1String("len set prev"), Qt::CaseInsensitive) == 0) {
        const Ref<compLayerPart> p = Curp_prev();
        if (!p)
            return;
        setLength(*p);
        if (lenprevp)
            lenprevp->Draw(nullptr, false, false);
        waveDirty();
        // The part is cued again only while nothing plays; during playback just the length, its
        // display and the waveform change.
        if (!clp->isPlayingAny(-1))
            clp->CuePart(false, 0);
    } else if (key.compare(QLatin1String("len set FX"), Qt::CaseInsensitive) == 0) {
        const Ref<complayerLayer> l = Sellayer();
        if (!l)
            return;
        l->lengthfx(platform::CDbl(text));
        if (lenfxp)
            lenfxp->Draw(nullptr, false, false);
    }
}

void complayerview::DropObject(const Ref<InternalDragItem>& item)
{
    // The emptiness test protects the front() call below.
    if (!clp || !item || item->plit.empty())
        return;
    // Only the first dropped entry is opened: of three, the other two are ignored.
    clp->menuopen(FileLookupModule::ResolvePath(item->plit.front(), QString(), false, 0));
}
