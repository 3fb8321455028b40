// The launch guard, the user data folder name and the question after a start
// that did not finish. The guard is "launching.txt" in the running version's
// settings folder: armed at every start, disarmed when the start-up chain
// ends or the program quits in order, so finding it armed means the last
// start stopped on the way.
#pragma once

#include <QByteArray>
#include <QString>

namespace applifecycle {

// The user data folder name a "user data folder name.txt" of that content
// gives: the text between the first "<name>" and the first "</name>" (case
// ignored), kept to letters, digits, blanks and "_", with "ZMB " put in front
// of any name but the default one; the default "zembrixx" when a tag is
// missing, the closing tag comes first, or the name is empty or "Default".
QString userDataName(const QByteArray& file);

// The failed-launch question's text; the name of the settings file read last
// follows under "failed settings file might be:" when there is one.
QString failedLaunchText(const QString& lastSettingsFile);

} // namespace applifecycle
