// The tag editor's operations: building the canvas for one entry or for
// several, filling the fields from the entries, writing them back into the
// song records, and closing. The audio files are never opened: the file is
// only looked up for the label that names it.
#include "ui/library/tageditor/tageditwin.h"

#include "base/common/numbertext.h"
#include "model/files/filelookup.h"
#include "base/system/systemqueries.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/checks/justacheckboxsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/tageditor/tageditcanvas.h"
#include "ui/library/tageditor/tagvalues.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

namespace {

// The text of a count: empty for 0.
QString countText(std::int64_t value) { return value == 0 ? QString() : QString::number(value); }

// The tags that several entries share, each with its field and box, how it
// is read for the common value and how a field's text is written, in the
// order they are shown and written.
struct SharedTag {
    Ref<editfieldsc> TagEditWin::*field;
    Ref<JustACheckBoxsc> TagEditWin::*box;
    QString (*read)(const plit&);
    void (*write)(plit&, const QString&);
};
const SharedTag sharedTags[] = {
    {&TagEditWin::ArtistField, &TagEditWin::ArtistMultibox, [](const plit& e) { return e.Artist(); },
     [](plit& e, const QString& text) { e.Artist(text); }},
    {&TagEditWin::AlbumField, &TagEditWin::AlbumMultibox, [](const plit& e) { return e.Album(); },
     [](plit& e, const QString& text) { e.Album(text); }},
    {&TagEditWin::GenreField, &TagEditWin::GenreMultibox, [](const plit& e) { return e.Genre(); },
     [](plit& e, const QString& text) { e.Genre(text); }},
    {&TagEditWin::YearField, &TagEditWin::YearMultibox, [](const plit& e) { return Globals::FormatYear(e.Year()); },
     [](plit& e, const QString& text) { e.Year(tagvalues::typedInteger(text, e.Year())); }},
    {&TagEditWin::CommentField, &TagEditWin::CommentMultibox, [](const plit& e) { return e.Comment(); },
     [](plit& e, const QString& text) { e.Comment(text); }},
    {&TagEditWin::ComposerField, &TagEditWin::ComposerMultibox, [](const plit& e) { return e.Composer(); },
     [](plit& e, const QString& text) { e.Composer(text); }},
    {&TagEditWin::GroupingField, &TagEditWin::GroupingMultibox, [](const plit& e) { return e.Grouping(); },
     [](plit& e, const QString& text) { e.Grouping(text); }},
};

// Whether the player holds an entry of the file at the path.
bool playerHolds(const Ref<ppla>& player, const QString& path)
{
    return player && player->TheItem && player->TheItem->Song() && player->TheItem->Path() == path;
}

} // namespace

void TagEditWin::Construct(bool multiMode)
{
    if (!win || constructed)
        return;
    constructed = true;
    Bar->wid = win->width();
    multi = multiMode;
    // No dialog tile picture: the canvas shows the window's colour with the
    // fields' captions for the mode.
    DrawBackground();
    Main->canvas()->setFocus();
    Main->Construct();
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

void TagEditWin::SetMultiBoxesVisible(bool multiMode)
{
    for (const Ref<editfieldsc>& field : fields())
        field->Enabled(!multiMode);
}

void TagEditWin::OpenSingle(const Ref<plit>& entry)
{
    if (!entry || !entry->Song())
        platform::throwMissingObject();
    Loading = true;
    Item = entry;
    SetMultiBoxesVisible(false);
    // A row of a browsed folder names its file directly: resolving it would
    // read the audio file and add it to the library, which the editor must not.
    const Ref<platform::FolderItem> file = entry->oso && entry->oso->IsFileBrowseritem()
                                               ? entry->oso->FileBrowserItem()
                                               : FileLookupModule::ResolvePath(entry, QString(), false, 0);
    FileNameText->Text(file ? libpaths::AbsolutePathd(file) : entry->Path());

    TitleField->Text(entry->Title());
    ArtistField->Text(entry->Artist());
    AlbumField->Text(entry->Album());
    GenreField->Text(entry->Genre());
    CommentField->Text(entry->Comment());
    ComposerField->Text(entry->Composer());
    GroupingField->Text(entry->Grouping());
    BPMField->Text(Globals::FormatBPM(entry->BPM(), 0));
    YearField->Text(QString::number(entry->Year()));
    const tagvalues::DiscFields disc = tagvalues::splitDisc(entry->Disc());
    DiscNumberField->Text(disc.number);
    DiscCountField->Text(disc.count);
    TrackNumberField->Text(countText(entry->Track()));
    TrackCountField->Text(countText(entry->Song()->trackco));
    Loading = false;
}

void TagEditWin::OpenMulti(const QList<Ref<plit>>& entries)
{
    Loading = true;
    items = entries;
    SetMultiBoxesVisible(true);
    FileNameText->Text(QStringLiteral("Multiple Items"));
    if (entries.isEmpty()) {
        Loading = false;
        return;
    }
    for (const SharedTag& tag : sharedTags) {
        QList<QString> values;
        for (const Ref<plit>& entry : entries) {
            if (!entry)
                platform::throwMissingObject();
            values.append(tag.read(*entry));
        }
        (this->*tag.field)->Text(tagvalues::commonValue(values));
    }
    Loading = false;
}

void TagEditWin::Save()
{
    if (!Changed)
        return;
    if (const Ref<plit> entry = Item) {
        entry->SetTitle(TitleField->Text());
        entry->Artist(ArtistField->Text());
        entry->Album(AlbumField->Text());
        entry->Genre(GenreField->Text());
        entry->Year(tagvalues::typedInteger(YearField->Text(), entry->Year()));
        entry->Comment(CommentField->Text());
        entry->Composer(ComposerField->Text());
        entry->Grouping(GroupingField->Text());
        entry->BPM(tagvalues::typedBPM(BPMField->Text(), entry->BPM()));
        entry->Track(tagvalues::typedInteger(TrackNumberField->Text(), entry->Track()));
        entry->Song()->trackco = tagvalues::typedInteger(TrackCountField->Text(), entry->Song()->trackco);
        entry->Disc(tagvalues::joinDisc(DiscNumberField->Text(), DiscCountField->Text()));
        // A prelisten that holds the file lets it go (the list prelisten
        // first; at most one of the two).
        const QString path = entry->Path();
        if (playerHolds(panelhost::Host().PreviewPlayer(), path))
            panelhost::Host().ClearPreview();
        else if (playerHolds(mawra::editorplayer, path))
            panelhost::Host().ClearSubPreview();
        entry->Modify();
        return;
    }
    for (const Ref<plit>& entry : items) {
        if (!entry)
            continue;
        for (const SharedTag& tag : sharedTags)
            if ((this->*tag.box)->Value())
                tag.write(*entry, (this->*tag.field)->Text());
        entry->Modify();
    }
}

void TagEditWin::Cancel() {}
