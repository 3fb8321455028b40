// A user tab, as far as the program has one yet: its name and whether it
// shows the artwork inside the deck.
#pragma once

#include "platform/ref.h"

#include <QString>

class TabClass : public platform::Object {
public:
    QString Name;
    bool ShowArtworkWithinDeck = false;
};
