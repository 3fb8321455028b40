// The character references ("&#60;", "&#xE9;") and the five named entities
// of XML text ("&amp;", "&lt;", "&gt;", "&quot;", "&apos;") turned into the
// characters they stand for, in one pass: "&amp;lt;" gives "&lt;". A
// reference that names no character stays as written.
#pragma once

#include <QString>

namespace Globals {

QString DecodeXMLReferences(const QString& text);

} // namespace Globals
