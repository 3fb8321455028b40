// What a batch in loop mode covers and how its results are named: loop
// mode, the number of stored loops of an entry, the name of an exported
// file and the list entry that stands for it.
#include "ui/recording/batchexport/individualexportview.h"

#include "base/common/module1.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "model/songs/smallservices.h"
#include "model/songs/songfromfile.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/menus/popupsc.h"

using platform::Ref;

bool individualexportview::Loopmode() const
{
    if (playlistMode != 1 || !loopsc)
        return false;
    const std::int64_t row = loopsc->listn();
    return row == Loops || row == LoopsAsSamples || row == LoopsOrSamples;
}

// Gives the highest filled slot plus one, not the number of loops: with slots 0 and 3 filled the
// result is 4. ExpContinue steps smpind through 0 to 3 on that basis, so gaps must stay counted or
// the last loops would be missed.
std::int64_t individualexportview::Smpcount(const Ref<plit>& entry) const
{
    if (!Loopmode() || !entry || !entry->Song())
        return 0;
    const QList<Ref<bookmarkpl>>& loops = entry->Song()->loopp;
    for (qsizetype slot = loops.size() - 1; slot >= 0; --slot)
        if (loops[slot])
            return std::int64_t(slot) + 1;
    return 0;
}

QString individualexportview::naming(const Ref<plit>& entry, const QString& base) const
{
    if (!Loopmode() || smpind < 0)
        return base.isEmpty() ? QStringLiteral("untitled") : base;
    Ref<bookmarkpl> loop;
    // The slot can lie outside this entry's loops, and an empty slot holds null; both leave loop
    // null and the suffix at "_loop".
    if (entry && entry->Song() && smpind < entry->Song()->loopp.size())
        loop = entry->Song()->loopp[smpind];
    QString suffix = QStringLiteral("_loop");
    const std::int64_t row = loopsc->listn();
    if (row == LoopsAsSamples || (row == LoopsOrSamples && loop && loop->val[0] > 0))
        suffix = QStringLiteral("_smp");
    // Slots count from 0 and names from 1: base "Song_edit" with smpind 2 gives "Song_edit_loop3",
    // or "Song_edit_smp3" for a sample.
    return base + suffix + QString::number(smpind + 1);
}

// Joins file i of fil with entry i of itemp. Both lists gain one element per rendered piece, so an
// entry with three loops appears three times in itemp. An index past the end yields null, not a
// crash.
Ref<plit> individualexportview::itempl2(std::int64_t i, const Ref<platform::FolderItem>& file) const
{
    Ref<Song> song = Globals::FileToSong(fil.value(i), false);
    // A file the library cannot read still gets its entry.
    if (!song && fil.value(i)) {
        song = platform::New<Song>();
        prefmo::setpath(*song, fil.value(i), 0);
    }
    auto entry = platform::New<plit>(song);
    const Ref<plit> source = itemp.value(i);
    if (source) {
        entry->Artist(source->Artist());
        entry->Album(source->Album());
        entry->Genre(source->Genre());
        entry->Grouping(source->Grouping());
        entry->Composer(source->Composer());
    }
    const QString title = source ? source->Title(0) : QString();
    const QString folderName = ef ? ef->Text() : QString();
    const QString base = title + QStringLiteral("_") + (folderName.isEmpty() ? QStringLiteral("edit") : folderName);
    // smpind is back at -1 once the last loop is done, so naming could no longer supply the loop
    // number. The saved file's name still carries it and becomes the title.
    if (Loopmode())
        entry->SetTitle(file ? Module1::namex(file->Name()) : QString());
    else
        entry->SetTitle(naming(source, base));
    return entry;
}
