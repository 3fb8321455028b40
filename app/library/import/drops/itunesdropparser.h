// Tracks copied in iTunes ("itun" data: a property list text in iTunes'
// own line layout and tab indentation) made into list entries: one per item
// of the first playlist, in its order, each on a song that carries the
// track's name, artist, album, persistent ID and location, or on the
// library's own song when the iTunes library holds the track. Only that
// layout is read; text in any other layout yields nothing. Values have
// their XML character references and named entities decoded; locations
// stay percent-escaped file URLs.
#pragma once

#include "app/library/import/drops/clipboardbinary.h"
#include "app/library/import/drops/dragdropinterface.h"
#include "platform/dictionary.h"

#include <QList>

class iTunesDropParser : public ClipboardBinary, public DragDropInterface {
public:
    void AddAllToLibrary() override;
    // The key of a "<key>...</key><type>value</type>" line and its value
    // (the text after the first ">" behind the key up to the next "<");
    // both empty where the line lacks the markers.
    static void FindKeyValue(const QString& line, QString& key, QString& value);
    platform::Ref<plit> Items(std::int64_t index) const override;
    void Parse(const QByteArray& text);
    void ParsePlaylists();
    void ParseTracks();
    std::int64_t Ubound() const override { return ItemValue.size() - 1; }

    // Track ID to song, for the tracks of the text.
    platform::Ref<platform::Dictionary> ItemDict;
    QList<platform::Ref<plit>> ItemValue;
};
