// The general edit field's text model: the character map with its
// horizontal scroll, the selection setters and the editing operations.
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"

#include "ui/kit/editfields/editfieldselection.h"
#include "ui/kit/editfields/editfieldtext.h"

#include "base/globals/globalsettings.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"

#include <algorithm>

using editfieldtext::codePoints;

ZembrioGeneralEditfieldsc::~ZembrioGeneralEditfieldsc()
{
    if (mehasfocus)
        --Globals::TextAreaHasFocus;
}

void ZembrioGeneralEditfieldsc::destructor()
{
    // The count follows the focus once, whether the field is taken apart
    // before it is freed or only freed.
    if (mehasfocus) {
        mehasfocus = false;
        --Globals::TextAreaHasFocus;
    }
}

QString ZembrioGeneralEditfieldsc::Charold(std::int64_t k) const { return platform::Mid(TextValue, k, 1); }

std::int64_t ZembrioGeneralEditfieldsc::NumCharsold() const { return platform::Len(TextValue); }

std::int64_t ZembrioGeneralEditfieldsc::numchars() const { return characters.size(); }

std::int64_t ZembrioGeneralEditfieldsc::CharMap(std::int64_t k) const
{
    if (k < 0 || CharMapValue.empty())
        return 0;
    if (k >= std::int64_t(CharMapValue.size()))
        return CharMapValue.back();
    return CharMapValue[std::size_t(k)];
}

void ZembrioGeneralEditfieldsc::CharMap(std::int64_t k, std::int64_t x)
{
    if (k < 0)
        throw platform::OutOfRangeException("character map index " + std::to_string(k));
    if (k >= std::int64_t(CharMapValue.size()))
        CharMapValue.resize(std::size_t(k) + 1, 0);
    CharMapValue[std::size_t(k)] = x;
    LastMap = k;
}

void ZembrioGeneralEditfieldsc::CreateMap()
{
    QStringList entries;
    if (!TextValue.isEmpty())
        entries = QStringList{QString()} + codePoints(TextValue);
    if (!temp) {
        tempp = Globals::DNewPocture(4, 4);
        temp = tempp->Grophics();
    }
    temp->TextFont(Globals::ListTextFont);
    temp->TextSize(12);

    std::vector<std::int64_t> lefts;
    std::vector<std::int64_t> widths;
    std::int64_t u = 0;
    std::int64_t overflow = 0;
    for (const QString& entry : entries) {
        const auto w = std::int64_t(Globals::strWid(temp, entry, 0) + 1);
        lefts.push_back(u);
        widths.push_back(w);
        if (u + w + 5 > wid - 5)
            overflow = u + w + 10 - wid;
        u += w;
    }
    // Scroll left by whole characters until the end fits; a field too narrow
    // for any of it scrolls to the last character's left edge.
    std::size_t first = 0;
    if (overflow > 0)
        while (overflow > 0 && first < widths.size())
            overflow -= widths[first++];
    scrollposition = 0;
    if (!entries.isEmpty())
        scrollposition = lefts[std::min(first, lefts.size() - 1)];

    characters = entries;
    CharMapValue.clear();
    for (const std::int64_t left : lefts)
        CharMapValue.push_back(5 + left);
    CharMapValue.push_back(5 + u);
}

std::int64_t ZembrioGeneralEditfieldsc::SelStart() const { return std::clamp<std::int64_t>(SelStartValue, 0, numchars()); }

void ZembrioGeneralEditfieldsc::SelStart(bool quiet, std::int64_t value)
{
    SelStartValue = std::clamp<std::int64_t>(value, 0, platform::Len(TextValue));
    NoBlink();
    if (!quiet)
        SetModified();
}

std::int64_t ZembrioGeneralEditfieldsc::SelLength() const { return std::max<std::int64_t>(SelLengthValue, 0); }

void ZembrioGeneralEditfieldsc::SelLength(bool quiet, std::int64_t value)
{
    // A stale caret past the end leaves no room: the length is 0.
    const std::int64_t room = platform::Len(TextValue) - SelStart();
    SelLengthValue = std::max<std::int64_t>(0, std::min(value, room));
    NoBlink();
    if (!quiet)
        SetModified();
}

void ZembrioGeneralEditfieldsc::SetModified()
{
    Modified = true;
    Draw(nullptr, false, false);
}

void ZembrioGeneralEditfieldsc::OverwriteSelText(const QString& s) { editfieldselection::overwrite(*this, s); }

void ZembrioGeneralEditfieldsc::DeleteSelText() { editfieldselection::remove(*this); }

std::int64_t ZembrioGeneralEditfieldsc::NextSpace(std::int64_t position) const
{
    return editfieldtext::nextSpace(characters, position, platform::Len(TextValue), numchars());
}

std::int64_t ZembrioGeneralEditfieldsc::PreviousSpace(std::int64_t position) const
{
    return editfieldtext::previousSpace(characters, position);
}

std::int64_t ZembrioGeneralEditfieldsc::FindCharByX(std::int64_t x) const
{
    return editfieldtext::nearestBoundary(numchars(), x, [this](std::int64_t i) { return CharMap(i); });
}

void ZembrioGeneralEditfieldsc::Text(const QString& value)
{
    TextValue = value;
    TextChanged(value);
    CreateMap();
    SetModified();
}

void ZembrioGeneralEditfieldsc::Settext(const QString& value)
{
    Text(value);
    SelStart(false, 0);
    SelLength(false, platform::Len(value));
}

void ZembrioGeneralEditfieldsc::Clear()
{
    Text(QString());
    SelStart(false, 0);
    SelLength(false, 0);
}
