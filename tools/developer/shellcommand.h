// The platform shell of the developer tools: runs one command line through
// /bin/sh and hands back what it printed once it has ended.
#pragma once

#include <QString>

namespace developer {

// Runs the line as `/bin/sh -c line` (the line is one argument, never split
// or quoted here), with standard input from /dev/null, and waits for the
// command to end. Gives its standard output and standard error, as it wrote
// them to the one pipe, decoded as UTF-8; empty when the shell could not be
// started. The exit status is not looked at.
QString runShellLine(const QString& line);

} // namespace developer
