// The factory placements of the controls inside the interface's panels,
// read once at start-up from the resource "devplacement.stt" (one framed
// record, version 100: the panel entries, each its key and its control
// records of versions 100 to 102). The placement editor changes the list in
// memory only; nothing writes it back.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

class devPlacement;
class devPlacementItem;
class devplacementhoo;
class sc;
class scContainer;

namespace imageModul {

extern QList<platform::Ref<devPlacement>> devPlacementp;
// The holder of two numbers for the value dialog, made anew by each reading.
extern platform::Ref<devplacementhoo> devplacementhp;
// Placement editing is on (switched by the placement editor).
extern bool devPlacementMode;
// The panel the placement editor's restore command acts on; nothing sets it.
extern platform::Ref<scContainer> devPLacementLastMouseDownSCContainer;

// Fills the list from the resource: empty when there is none, it cannot be
// read, or its outer record is of another version. Control records of other
// versions are left out; a file that ends before its counts do keeps what
// was read up to there.
void readDevPlacements();
// Does nothing: edited placements last until the program quits.
void writedevPlacements();
// Placement editing is on and the Command key is not held now.
bool devplacementmodevalid();

// The first entry of the key, or none.
platform::Ref<devPlacement> devPlacementFor(const QString& key);
// The first control record of the name in the entry, or none.
platform::Ref<devPlacementItem> devPlacementItemFor(const devPlacement& entry, const QString& name);
// Places one control as its panel applies its entry: group, left (0 at
// least, 6000 when hidden), top (0 at least), and width and height when
// both are 2 or more; then the control lays itself out again.
void devPlacementPlace(sc& control, const devPlacementItem& item);

} // namespace imageModul
