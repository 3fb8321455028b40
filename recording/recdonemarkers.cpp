/*
 * Edits an ordered list of markers in which track i runs from marker i to marker i + 1, so the
 * last entry only closes the last track. The two builders refill the list and finish with
 * appendEnd, which needs duration set beforehand. SetMarker and AddFileMarker take the current
 * marker from CurrentMarker and test its -1 for an empty list before they index.
 */
#include "recording/recdonemarkers.h"

#include "base/common/numbertext.h"
#include "model/bridge/recordtrackmark.h"
#include "model/library/searches.h"
#include "model/lists/plit.h"

#include <QSet>

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

// The two-digit number and blank that lead a numbered title.
QString trackNumberPrefix(std::int64_t index) { return QStringLiteral("%1 ").arg(index + 1, 2, 10, QLatin1Char('0')); }

} // namespace

std::int64_t RecDoneMarkers::CurrentMarker() const
{
    // The lower bound goes first so that an empty list wins: EndIndex is -1 there and so is the
    // result. With three entries a stored 7 gives 2.
    std::int64_t index = std::max<std::int64_t>(CurrentMarkerval, 0);
    return std::min(index, EndIndex());
}

Ref<RecDoneMarkerClass> RecDoneMarkers::Current() const
{
    const std::int64_t index = CurrentMarker();
    return index >= 0 ? Markers[index] : nullptr;
}

void RecDoneMarkers::appendEnd()
{
    auto end = New<RecDoneMarkerClass>();
    end->Position = duration;
    Markers.append(end);
}

void RecDoneMarkers::BuildAutomatically(const QList<Ref<RecordTrackMarkClass>>& marks)
{
    Markers.clear();
    if (marks.isEmpty())
        Markers.append(New<RecDoneMarkerClass>());
    for (const Ref<RecordTrackMarkClass>& mark : marks) {
        auto marker = New<RecDoneMarkerClass>();
        marker->Position = mark->start;
        if (const Ref<plit>& entry = mark->item) {
            marker->Title = entry->Title(0);
            marker->artist = entry->Artist();
            marker->album = entry->Album();
            marker->genre = entry->Genre();
            marker->comment = entry->Comment().left(commentLimit);
            marker->year = Globals::FormatYear(entry->Year());
            marker->BPM = Globals::FormatBPM(entry->BPM(), 0);
        }
        Markers.append(marker);
    }
    appendEnd();
}

void RecDoneMarkers::BuildSingle(const QList<Ref<RecordTrackMarkClass>>& marks)
{
    Markers.clear();
    auto marker = New<RecDoneMarkerClass>();
    QSet<QString> met;
    QStringList artists;
    for (const Ref<RecordTrackMarkClass>& mark : marks) {
        const QString artist = mark->item ? mark->item->Artist() : QString();
        if (artist.isEmpty())
            continue;
        // Artists count as the same when StripTheAtBeginning gives the same key, while the title
        // keeps the spelling met first.
        const QString key = Globals::StripTheAtBeginning(artist);
        if (met.contains(key))
            continue;
        met.insert(key);
        artists.append(artist);
    }
    marker->Title = artists.join(QStringLiteral(", "));
    Markers.append(marker);
    appendEnd();
}

std::int64_t RecDoneMarkers::MakeCurrent(std::int64_t index)
{
    const std::int64_t end = EndIndex();
    // With duration 300, the end marker moved to 200 and the last track then to 250, making the
    // end marker current puts it at 300, and the last track is 50 long instead of -50.
    if (index == end && end >= 1 && Markers[end - 1]->Position > Markers[end]->Position)
        Markers[end]->Position = duration;
    CurrentMarkerval = std::min(std::max<std::int64_t>(index, 0), end);
    return CurrentMarkerval;
}

QString RecDoneMarkers::ShownTitle(std::int64_t index) const
{
    if (index < 0 || index >= EndIndex())
        return {};
    const QString& title = Markers[index]->Title;
    if (!title.isEmpty())
        return title;
    if (Markers.size() >= 3)
        return QStringLiteral("File %1").arg(index + 1);
    return QStringLiteral("untitled");
}

double RecDoneMarkers::TrackLength(std::int64_t index) const
{
    if (index < 0 || index > EndIndex())
        return 0;
    if (index == EndIndex())
        return duration - Markers[index]->Position;
    return Markers[index + 1]->Position - Markers[index]->Position;
}

double RecDoneMarkers::TotalLength() const
{
    return Markers.size() < 2 ? 0 : Markers.last()->Position - Markers.first()->Position;
}

bool RecDoneMarkers::SetMarker(double position)
{
    const std::int64_t f = CurrentMarker();
    if (f < 0)
        return false;
    // Both refusals come before any change, so false means the list is as it was. Only the direct
    // neighbour is pushed along: with markers at 0, 60 and 120 and the last one current, 50 moves
    // the last two to 50, while -1 is refused.
    if (f >= 2 && Markers[f - 2]->Position > position)
        return false;
    // The last track's start may pass the end marker; the end marker comes
    // back when it is made current.
    if (f < EndIndex() - 1 && position > Markers[f + 1]->Position)
        return false;
    if (f >= 1 && Markers[f - 1]->Position > position)
        Markers[f - 1]->Position = position;
    Markers[f]->Position = position;
    return true;
}

std::int64_t RecDoneMarkers::AddFileMarker(bool playing, double playPosition)
{
    const std::int64_t end = EndIndex();
    const std::int64_t c = CurrentMarker();
    if (c < 0)
        return -1;
    auto marker = New<RecDoneMarkerClass>();
    // Inserting at the end marker's index pushes the end marker one up, so the new track stands
    // last and CurrentMarkerval no longer names the end.
    if (CurrentMarkerval == end) {
        marker->Position = playing ? playPosition : Markers[end]->Position;
        marker->Title = QStringLiteral("File %1").arg(c + 1);
        Markers.insert(c, marker);
        return MakeCurrent(c);
    }
    // The play position may lie before the current marker; the larger value keeps the order.
    marker->Position = std::max(Markers[c]->Position, playPosition);
    marker->Title = QStringLiteral("File %1").arg(c + 2);
    Markers.insert(c + 1, marker);
    return MakeCurrent(c + 1);
}

bool RecDoneMarkers::RemoveFileMarker()
{
    const std::int64_t end = EndIndex();
    // CurrentMarkerval stays, so the marker that follows becomes the current one, which is the end
    // marker after the last track went.
    if (end <= 1 || CurrentMarkerval == end)
        return false;
    Markers.removeAt(CurrentMarker());
    return true;
}

bool RecDoneMarkers::NumbersInTitles() const
{
    // The number must match the track's place: "02 Song" as the first title answers false. A list
    // without tracks answers true.
    for (std::int64_t i = 0; i < EndIndex(); ++i) {
        if (Markers[i]->Title.left(3).compare(trackNumberPrefix(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

void RecDoneMarkers::setNumbersInTitles(bool on)
{
    if (!on)
        return;
    for (std::int64_t i = 0; i < EndIndex(); ++i)
        Markers[i]->Title = trackNumberPrefix(i) + Markers[i]->Title;
}

std::int64_t RecDoneMarkers::ToggleNumbersInTitles()
{
    if (NumbersInTitles()) {
        // Cutting three characters is right only because NumbersInTitles has just matched them:
        // "01 Intro" becomes "Intro".
        for (std::int64_t i = 0; i < EndIndex(); ++i)
            Markers[i]->Title.remove(0, 3);
        return 0;
    }
    setNumbersInTitles(true);
    return 1;
}
