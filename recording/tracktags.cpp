/*
 * Turns a list of saved files into tagged ones, matching file and marker by index. Each file gets
 * a fresh tag object that is filled from the marker, then reads the file and writes the result
 * back. A failure is noted by name and the loop goes on.
 */
#include "recording/tracktags.h"

#include "media/audioinfo.h"
#include "recording/recdonemarker.h"
#include "recording/recdonenames.h"

#include <exception>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace tracktags {

QStringList Write(const QList<Ref<FolderItem>>& files, const QList<Ref<RecDoneMarkerClass>>& markers,
                  std::int64_t formatRow)
{
    QStringList failed;
    if (files.isEmpty() || formatRow == recdonenames::WAVE)
        return failed;
    const qsizetype count = files.size();
    if (count == 1 && !markers.isEmpty()) {
        const Ref<RecDoneMarkerClass>& only = markers.first();
        if (only->artist.isEmpty() && only->album.isEmpty() && only->genre.isEmpty() && only->year.isEmpty() &&
            only->comment.isEmpty())
            return failed;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const Ref<FolderItem>& file = files[i];
        // With fewer markers than files, a blank marker stands in: the third file of three with
        // two markers is titled "File 3".
        const Ref<RecDoneMarkerClass> marker = i < markers.size() ? markers[i] : New<RecDoneMarkerClass>();
        auto tags = New<AudioInfoBaseClass>();
        tags->thefile = file;
        tags->Artist(marker->artist);
        tags->Album(marker->album);
        tags->Genre(marker->genre);
        tags->Year(marker->year);
        tags->Title(marker->Title.isEmpty() ? QStringLiteral("File %1").arg(i + 1) : marker->Title);
        bool number = false;
        const double bpm = marker->BPM.toDouble(&number);
        // Empty text or text such as "12x" fails the conversion and gives a BPM of 0.
        tags->BPM(number ? bpm : 0);
        tags->Comment(marker->comment);
        tags->Track(QStringLiteral("%1/%2").arg(i + 1).arg(count));
        bool refused = false;
        // Set before Read and Write so that errors either reports by callback count like a thrown
        // one.
        tags->ErrorOccured = [&refused](const QString&) { refused = true; };
        try {
            tags->Read();
            tags->write_tagversion = 2;
            tags->Write(true);
        } catch (const std::exception&) {
            refused = true;
        }
        if (refused)
            failed.append(file ? file->Name() : QString());
    }
    return failed;
}

} // namespace tracktags
