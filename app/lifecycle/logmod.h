// The log files that outlive a failure: the desktop log
// "zembrixx_exception_log.txt", where crash reports go, and the settings
// folder's "ExceptionLog". Each call opens the file, appends and closes it;
// a file is only ever appended to, and only when it is a regular file (a
// symbolic link or any other kind of file in its place gets nothing).
#pragma once

#include <QString>

#include <cstdint>

namespace logmod {

// Appends the text and a line end to the desktop log; with noTimeStamp 0 a
// line follows with the date (short form), two blanks and the time (long
// form). The desktop folder is made when it is missing; when the file cannot
// be written nothing is.
void logtofile(const QString& text, std::int64_t noTimeStamp);
// Start-up's hook for the log; nothing to prepare.
void cp_logglobal_init();
// The desktop log's path; empty when there is no desktop folder.
QString desktopLogPath();

// Appends the bytes to the file at the path, creating it when missing;
// whether they were written. Refuses anything but a regular file, and never
// follows a symbolic link.
bool appendToRegularFile(const QString& path, const QByteArray& bytes);

} // namespace logmod
