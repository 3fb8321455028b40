// The division of a finished recording into tracks: the ordered track
// markers of the review window, closed by an end marker, the current marker
// whose tags the fields show, and the edits the window makes on them
// (building from the recorded entries or as one track, moving, adding and
// removing markers, track numbers in the titles). The window updates its
// controls from what these operations answer.
#pragma once

#include "platform/ref.h"
#include "recording/recdonemarker.h"

#include <QList>
#include <QString>

#include <cstdint>

class RecordTrackMarkClass;

class RecDoneMarkers {
public:
    // The longest entry comment a marker takes over.
    static constexpr int commentLimit = 200;

    // The end marker's index, which is the number of tracks (-1 when empty).
    std::int64_t EndIndex() const { return Markers.size() - 1; }
    std::int64_t TrackCount() const { return Markers.size() > 0 ? Markers.size() - 1 : 0; }
    // The current marker's index, kept within 0 and the end marker's (-1 for
    // an empty list).
    std::int64_t CurrentMarker() const;
    platform::Ref<RecDoneMarkerClass> Current() const;

    // One track per recorded entry (one from 0 when there is none), with the
    // entries' tags; then the end marker at the recording's end.
    void BuildAutomatically(const QList<platform::Ref<RecordTrackMarkClass>>& marks);
    // The whole recording as one track, titled with the distinct artists of
    // the recorded entries.
    void BuildSingle(const QList<platform::Ref<RecordTrackMarkClass>>& marks);

    // Makes the marker current (clamped); a last track that passed the end
    // marker puts the end marker back at the recording's end when the end
    // marker becomes current. The index made current.
    std::int64_t MakeCurrent(std::int64_t index);
    // The title field's text for the marker: its title, else "File n" with
    // two tracks or more, else "untitled"; empty for the end marker.
    QString ShownTitle(std::int64_t index) const;
    // From the marker to the next one; for the end marker to the end.
    double TrackLength(std::int64_t index) const;
    // From the first marker to the end marker.
    double TotalLength() const;

    // Moves the current marker to the position within the order rules: a
    // position before the marker two places back, or past the next marker
    // (unless the current one is the last track), is refused; one before
    // the previous marker moves that one too. Whether anything moved.
    bool SetMarker(double position);
    // "Add File Marker": a new marker after the current one (before the end
    // marker when that is current), at the play position or the current
    // marker's; the index of the new marker, which is made current.
    std::int64_t AddFileMarker(bool playing, double playPosition);
    // "Remove File Marker": removes the current track's marker unless there
    // is one track or the end marker is current. Whether one went.
    bool RemoveFileMarker();

    // Whether every track's title starts with its two-digit number and a blank.
    bool NumbersInTitles() const;
    // Puts "01 ", "02 ", ... before the titles.
    void setNumbersInTitles(bool on);
    // "File Numbers in Titles": takes the numbers out when every title has
    // one, else puts them in; the new state (1 numbered, 0 not).
    std::int64_t ToggleNumbersInTitles();

    QList<platform::Ref<RecDoneMarkerClass>> Markers;
    std::int64_t CurrentMarkerval = 0;
    // The recording's length in seconds.
    double duration = 0;

private:
    void appendEnd();
};
