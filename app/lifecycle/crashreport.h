// The crash report the unhandled-exception handler writes: the program's
// name and version with the patch level always written ("Zembrio 0.1.0"),
// the build date in the short date form, twenty hyphens, then the
// exception's kind and its message (C++ has no call stack to show), each
// line ended by a line end.
#pragma once

#include <QString>

#include <exception>

namespace crashreport {

struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;
};
// The version this program was built as.
Version runningVersion();
// The day this program was built, in the system's short date form.
QString buildDate();

// The exception's kind as its type name, and its message ("" for a kind
// that carries none).
struct Described {
    QString kind;
    QString message;
};
Described describe(std::exception_ptr exception);

// The report's text for the exception.
QString Build(std::exception_ptr exception, Version version = runningVersion());

} // namespace crashreport
