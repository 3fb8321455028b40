// The edit field's text model: the character map from the left text
// margin, the selection setters, the editing operations, the text setters
// with the file-name extension, Enabled and Locked, and the clipboard verbs.
#include "ui/kit/editfields/editfieldsc.h"

#include "base/common/module1.h"
#include "base/common/texthelpers.h"
#include "base/globals/globalsettings.h"
#include "platform/exceptions.h"
#include "platform/clock.h"
#include "platform/gui/clipboard.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/editfields/editfieldselection.h"
#include "ui/kit/editfields/editfieldtext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"

#include <algorithm>

// GotFocus added one to the shared count. If destructor() ran first, mehasfocus is already false
// and nothing is subtracted here.
editfieldsc::~editfieldsc()
{
    if (mehasfocus)
        --Globals::TextAreaHasFocus;
}

void editfieldsc::destructor()
{
    // The count follows the focus once, whether the field is taken apart
    // before it is freed or only freed.
    if (mehasfocus) {
        mehasfocus = false;
        --Globals::TextAreaHasFocus;
    }
}

std::int64_t editfieldsc::AREALEFTSPACE() const { return labelv.isEmpty() ? 5 : labelw + 10; }

std::int64_t editfieldsc::AREALEFTSPACEv() const { return labelv.isEmpty() ? 0 : labelw + 5; }

QString editfieldsc::Char(std::int64_t k) const { return k < 1 ? QString() : platform::Mid(TextValue, k, 1); }

std::int64_t editfieldsc::NumChars() const { return platform::Len(TextValue); }

std::int64_t editfieldsc::CharMap(std::int64_t k) const
{
    if (k < 0 || k >= std::int64_t(CharMapValue.size()))
        return 0;
    return CharMapValue[std::size_t(k)];
}

// The map grows but never shrinks, so entries of a longer earlier text can remain beyond the
// current end. LastMap records the entry written last.
void editfieldsc::CharMap(std::int64_t k, std::int64_t x)
{
    if (k < 0)
        throw platform::OutOfRangeException("character map index " + std::to_string(k));
    if (k >= std::int64_t(CharMapValue.size()))
        CharMapValue.resize(std::size_t(k) + 1, 0);
    CharMapValue[std::size_t(k)] = x;
    LastMap = k;
}

// Measures with the same font and size as DrawContent; change both together or the caret drifts
// from the glyphs. With margin 5 and widths 7 and 4 the entries are 5, 13 and 18, one pixel being
// added after each character.
void editfieldsc::CreateMap()
{
    if (!temp) {
        tempp = Globals::DNewPocture(4, 4);
        temp = tempp->Grophics();
    }
    temp->TextFont(Globals::ListTextFont);
    temp->TextSize(12);
    std::int64_t x = AREALEFTSPACE();
    // An empty text keeps its map; the drawing writes the first entry.
    if (TextValue.isEmpty())
        return;
    const std::int64_t n = NumChars();
    for (std::int64_t k = 1; k <= n; ++k) {
        CharMap(k, x);
        x += std::int64_t(Globals::strWid(temp, Char(k), 0) + 1);
    }
    // The loop left LastMap at n, so this writes entry n + 1, the end of the text, where the last
    // caret position and the dimmed extension are drawn.
    CharMap(LastMap + 1, x);
}

// Clamped again on reading, because the text can become shorter without SelStartValue being
// touched.
std::int64_t editfieldsc::SelStart() const { return std::clamp<std::int64_t>(SelStartValue, 0, NumChars()); }

void editfieldsc::SelStart(bool quiet, std::int64_t value)
{
    SelStartValue = std::clamp<std::int64_t>(value, 0, NumChars());
    NoBlink();
    if (!quiet)
        SetModified();
}

std::int64_t editfieldsc::SelLength() const { return std::max<std::int64_t>(SelLengthValue, 0); }

// The length is cut to the room after SelStart, so set the start first. In a text of 5 characters
// with start 3, a value of 10 becomes 2; a negative value becomes 0.
void editfieldsc::SelLength(bool quiet, std::int64_t value)
{
    const std::int64_t room = NumChars() - SelStart();
    SelLengthValue = std::max<std::int64_t>(0, std::min(value, room));
    NoBlink();
    if (!quiet)
        SetModified();
}

void editfieldsc::SetModified()
{
    Modified = true;
    Draw(nullptr, false, false);
}

void editfieldsc::OverwriteSelText(const QString& s) { editfieldselection::overwrite(*this, s); }

void editfieldsc::DeleteSelText() { editfieldselection::remove(*this); }

std::int64_t editfieldsc::NextSpace(std::int64_t position) const
{
    // The empty first element shifts the list so that index k holds character k, counted from 1 as
    // in Char.
    const QStringList characters = QStringList{QString()} + editfieldtext::codePoints(TextValue);
    return editfieldtext::nextSpace(characters, position, NumChars(), NumChars());
}

std::int64_t editfieldsc::PreviousSpace(std::int64_t position) const
{
    const QStringList characters = QStringList{QString()} + editfieldtext::codePoints(TextValue);
    return editfieldtext::previousSpace(characters, position);
}

// The result is a map entry counted from 1; the mouse handlers subtract 1 to get a caret position.
std::int64_t editfieldsc::FindCharByX(std::int64_t x) const
{
    return editfieldtext::nearestBoundary(NumChars(), x, [this](std::int64_t i) { return CharMap(i); });
}

// With hasext set, the first text that has an extension supplies extt, and later texts lose that
// same ending. With extt "wav", "kick.wav" is stored as "kick", while "kick.aif" is stored whole.
void editfieldsc::Text(const QString& value)
{
    QString v = value;
    if (hasext) {
        if (!extt.isEmpty()) {
            const QString ending = "." + extt;
            if (MoreGlobals::RightIs(v, ending))
                v = platform::Left(v, platform::Len(v) - platform::Len(ending));
        } else {
            extt = Module1::namext(v);
            v = Module1::namex(v);
        }
    }
    TextValue = v;
    // A locked field still takes the text but sends no notification. Handlers run before
    // CreateMap, so they must not rely on the character map yet.
    if (!Locked())
        textChanged();
    // A selection longer than the new text is dropped; the start needs no change because its
    // getter clamps.
    if (platform::Len(v) < SelLength())
        SelLength(false, 0);
    CreateMap();
    SetModified();
}

void editfieldsc::textChanged()
{
    if (nochange1)
        return;
    TextChanged1();
    interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 3);
}

void editfieldsc::textNoChange(const QString& value)
{
    nochange1 = true;
    Text(value);
    nochange1 = false;
}

// Bypasses Text, so an extension is not split off and the notification goes out even when the
// field is locked.
void editfieldsc::textsel(const QString& value)
{
    TextValue = value;
    textChanged();
    SelStart(false, 0);
    SelLength(false, platform::Len(value));
    CreateMap();
    SetModified();
}

QString editfieldsc::textwext() const { return extt.isEmpty() ? TextValue : TextValue + "." + extt; }

void editfieldsc::Selstartlength()
{
    // Start before length: from position 3 of 5 characters, setting the length first would cut it
    // to 2.
    SelStart(false, 0);
    SelLength(false, NumChars());
}

void editfieldsc::ClearSelection()
{
    // The quiet first call leaves the redraw to the second, so the field is drawn once.
    SelStart(true, 0);
    SelLength(false, 0);
}

void editfieldsc::Enabled(bool value)
{
    Enabledval = value;
    Draw(nullptr, false, false);
}

void editfieldsc::Locked(bool value)
{
    Lockedval = value;
    Draw(nullptr, false, false);
}

// The label moves the text margin but the map is not rebuilt here, so set the label before the
// text.
void editfieldsc::label(const QString& s)
{
    labelv = s;
    const platform::Ref<Grophics> g = Globals::DNewPocture(32, 32)->Grophics();
    g->TextSize(12);
    g->TextFont(QStringLiteral("System"));
    labelw = std::int64_t(Globals::strWid(g, s, 0));
}

void editfieldsc::Clear()
{
    Text(QString());
    SelStart(false, 0);
    SelLength(false, 0);
}

// False is the visible phase, so after an edit or a caret move the caret stays shown for a full
// blink period.
void editfieldsc::NoBlink()
{
    BlinkCursorTicks = platform::Ticks();
    BlinkCursorValue = false;
}

void editfieldsc::Copy()
{
    platform::clipboard::SetText(platform::Mid(TextValue, SelStart() + 1, SelLength()));
}

// Start and length are read first because Text may reset the selection. Pasting "XY" over "cde" in
// "abcdef" keeps "ab" and "f", gives "abXYf" and leaves "XY" selected.
void editfieldsc::Paste()
{
    const std::int64_t p = SelStart();
    const std::int64_t length = SelLength();
    const QString left = platform::Left(TextValue, p);
    const QString right = platform::Right(TextValue, NumChars() - p - length);
    Text(left + platform::clipboard::Text() + right);
    SelLength(false, platform::Len(platform::clipboard::Text()));
}

void editfieldsc::SelectAll()
{
    SelStart(true, 0);
    SelLength(false, NumChars());
}
