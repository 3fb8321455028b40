/*
 * Turns an exception into the text of a crash report. Build gets the kind and message from
 * describe, which rethrows the exception to learn its type, and sets them below the version, build
 * date and rule.
 */
#include "app/lifecycle/crashreport.h"

#include <QDate>
#include <QLocale>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace crashreport {

Version runningVersion() { return {ZEMBRIO_VERSION_MAJOR, ZEMBRIO_VERSION_MINOR, ZEMBRIO_VERSION_PATCH}; }

// simplified() folds the padding, so "Jan  5" becomes "Jan 5" and fits the single "d" of the
// format.
QString buildDate()
{
    // __DATE__ is "Mmm dd yyyy", the day padded with a blank.
    const QDate built = QDate::fromString(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return QLocale::system().toString(built, QLocale::ShortFormat);
}

namespace {

QString typeName(const std::type_info* type)
{
    if (!type)
        return QStringLiteral("unknown exception");
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                      std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : type->name());
}

} // namespace

Described describe(std::exception_ptr exception)
{
    Described d;
    // Rethrowing a null pointer is undefined; both texts stay empty and Build leaves their lines
    // out.
    if (!exception)
        return d;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        d.kind = typeName(abi::__cxa_current_exception_type());
        d.message = QString::fromUtf8(e.what());
    } catch (...) {
        // Reached by types not derived from std::exception: a thrown int gives the kind "int" and
        // no message.
        d.kind = typeName(abi::__cxa_current_exception_type());
    }
    return d;
}

QString Build(std::exception_ptr exception, Version version)
{
    const Described d = describe(exception);
    QString report = QStringLiteral("Zembrio %1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch);
    report += QLatin1Char('\n') + buildDate();
    report += QLatin1Char('\n') + QString(20, QLatin1Char('-'));
    if (!d.kind.isEmpty())
        report += QLatin1Char('\n') + d.kind;
    if (!d.message.isEmpty())
        report += QLatin1Char('\n') + d.message;
    report += QLatin1Char('\n');
    return report;
}

} // namespace crashreport
