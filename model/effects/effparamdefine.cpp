/*
 * Loads the parameter definitions of the effect types from a text resource. read() cuts the text
 * into sections that end at a line "x", and within an "effectparams" section into blocks, each
 * opened by a line of effect names and closed by "-". The lines between go to addParamLine, which
 * either sets a property of the latest parameter or starts a new one, so a parameter's name has to
 * come before its properties.
 */
#include "model/effects/effparamdefine.h"

#include "base/common/numbertext.h"
#include "base/files/folders.h"
#include "base/files/foitem.h"
#include "base/records/textinputstreamfo.h"
#include <algorithm>

using platform::Ref;

namespace {

bool isLine(const QString& line, const char* word) { return platform::TextEquals(line, QLatin1String(word)); }

} // namespace

bool effParamDefineItem::getvalueIDPair(const QString& line, const QString& key, QString& value)
{
    if (!line.contains(key + QLatin1Char(':'), Qt::CaseInsensitive))
        return false;
    // Cuts off the key's length and the colon from the front, so the key is expected at the start:
    // "range:+-24" has 10 characters, and 10 - 5 - 1 = 4 leaves "+-24".
    value = line.right(std::max<qsizetype>(0, line.size() - key.size() - 1));
    return true;
}

void effParamDefineItem::addParamLine(const QString& line)
{
    bool handled = false;
    // Before the first parameter there is nothing to hold a property, so a block's first line
    // after the names is taken as a parameter name whatever it says.
    if (lastparam) {
        QString value;
        if (getvalueIDPair(line, QStringLiteral("label"), value)) {
            lastparam->label = value;
            handled = true;
        }
        if (getvalueIDPair(line, QStringLiteral("range"), value)) {
            lastparam->rangestr = value;
            handled = true;
        }
        if (getvalueIDPair(line, QStringLiteral("default"), value)) {
            lastparam->default_ = Globals::decimalvaluefromstring(value);
            handled = true;
        }
        if (getvalueIDPair(line, QStringLiteral("nextrow"), value)) {
            lastparam->nextrowafterthis = platform::TextEquals(value, QStringLiteral("yes"));
            handled = true;
        }
        if (getvalueIDPair(line, QStringLiteral("UIspace"), value)) {
            lastparam->UIspace = std::int64_t(platform::Val(value));
            handled = true;
        }
        if (getvalueIDPair(line, QStringLiteral("knob"), value)) {
            if (platform::TextEquals(value, QStringLiteral("middle")))
                lastparam->knobtype = 1;
            // Other knob values change nothing but still count as handled, or the line would
            // become a parameter.
            handled = true;
        }
        if (getvalueIDPair(line, QStringLiteral("group"), value)) {
            lastparam->group = value;
            handled = true;
        }
        // Each leading "(" raises the order by one, so "((" adds 2.
        for (qsizetype i = 0; i < line.size() && line.at(i) == QLatin1Char('('); ++i) {
            ++lastparam->UIorder;
            handled = true;
        }
    }
    if (handled)
        return;
    // A line that matched no property is the name of a new parameter. The list and lastparam share
    // the object, so the property lines that follow fill the listed entry.
    const Ref<effparamDefineitemparam> param = platform::New<effparamDefineitemparam>();
    param->name = line;
    params.push_back(param);
    lastparam = param;
}

std::int64_t effParamDefineItem::paramidxfromparamname(const QString& name) const
{
    for (std::int64_t i = 0; i < paramCount(); ++i) {
        if (platform::TextEquals(params[std::size_t(i)]->name, name))
            return i;
    }
    // An unknown name gives 0, the same as the first parameter.
    return 0;
}

void effParamDefine::load()
{
    const Ref<foitem> resource = Globals::inResources(QStringLiteral("dict.txt"));
    if (!resource || !resource->exists)
        return;
    if (const Ref<textinputstreamfo> lines = resource->openastextfilefo())
        read(*lines);
}

void effParamDefine::read(textinputstreamfo& lines)
{
    if (lines.Eof() || !isLine(lines.readline(), "dict"))
        return;
    while (!lines.Eof()) {
        // Other sections are read through to their "x" as well, so that the next line read is
        // again a section heading.
        const bool effectSection = isLine(lines.readline(), "effectparams");
        Ref<effParamDefineItem> current;
        while (!lines.Eof()) {
            const QString line = lines.readline();
            if (isLine(line, "x"))
                break;
            if (!effectSection)
                continue;
            if (!current) {
                current = platform::New<effParamDefineItem>();
                // Listed as soon as it is opened, so a block that ends with its section and has no
                // "-" is kept too.
                item.push_back(current);
                for (const QString& part : line.split(QLatin1Char(',')))
                    if (!part.isEmpty())
                        current->names.append(part);
            } else if (line == QLatin1String("-")) {
                // Makes the next line count as the names line of a new block.
                current = nullptr;
            } else {
                current->addParamLine(line);
            }
        }
    }
}
