// Small helpers on texts and lists of texts for file names, path pieces, key
// names and display texts. Lengths count characters; comparisons ignore
// letter case, as the program's text equality does.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

class sc;

namespace MoreGlobals {

// Whether s begins (ends) with p.
bool leftIs(const QString& s, const QString& p);
bool RightIs(const QString& s, const QString& p);
// s without as many leading characters as p has, whatever p holds.
QString rightL(const QString& s, const QString& p);
// The last field of s split at the separator; all of s when it has none.
QString nthFieldc(const QString& s, const QString& separator);

} // namespace MoreGlobals

namespace Globals {

// s without its last n characters.
QString leftminus(const QString& s, qsizetype n);
// The last "/"-separated field: the file name of a POSIX path.
QString GetTitle(const QString& s);
// The name without its last "." and what follows it.
QString NoExtensionInName(const QString& name);
// The text without CR and LF.
QString string_removereturns(const QString& text);
// The characters in reverse order.
QString revst(const QString& text);
// Whether the key text is one blank.
bool isSpace(const QString& key);
// Removes the first element equal to the text.
void removeIf(QStringList& list, const QString& text);
// The last element, or nothing for an empty list.
platform::Ref<sc> aru(const QList<platform::Ref<sc>>& list);

} // namespace Globals
