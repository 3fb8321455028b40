// The mapping of one action to one MIDI control: the learned message, the
// control type, group and index numbers, custom output values, an optional
// key binding and the output device that receives the mapping's feedback.
#pragma once

#include "base/values/keyshortcutcontainer.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

namespace midiMod {

// Splits a several slot into its group (0 A to 3 D) and the position in it:
// A to C hold eight positions each (slots 0 to 23), D sixteen (24 to 39). No
// upper limit is applied; -1 gives group 0, position -1.
inline void severalset(std::int64_t several, std::int64_t& group, std::int64_t& position)
{
    group = several >= 24 ? 3 : several >= 16 ? 2 : several >= 8 ? 1 : 0;
    position = several - group * 8;
}

} // namespace midiMod

// One MIDI message.
class MidiMessage : public platform::Object {
public:
    MidiMessage() = default;
    MidiMessage(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t value)
        : ControlID(a), ControlID2(b), ControlID3(c), Value(value)
    {
    }

    std::int64_t ControlID = 0;
    std::int64_t ControlID2 = 0;
    std::int64_t ControlID3 = 0;
    std::int64_t deviceind = 0;
    std::int64_t Value = 0;

    // The identity of the control the message comes from: the value and the
    // input slot take no part.
    std::int64_t ControlIndex() const { return ControlID2 * 129 + ControlID + ControlID3 * 16514; }
};

class MidiProperty : public platform::Object {
public:
    MidiProperty(platform::Ref<MidiMessage> message, std::int64_t type) : Message(std::move(message)), Type(type) {}

    platform::Ref<MidiMessage> Message;
    // The control type code.
    std::int64_t Type = 0;
    std::int64_t group = 0;
    std::int64_t several = -1;
    std::int64_t grouping = 0;
    std::array<std::int64_t, 6> ind{};
    std::int64_t CustomType = 0;
    std::array<std::int64_t, 128> CustomOutput{};
    QString field1;
    platform::Ref<KeyShortcutContainer> key;
    // The MIDI output device that receives the mapping's feedback.
    QString devicestr;
    std::int64_t maingroup = 0;

    // The learned message's control identity; 0 while nothing is learned,
    // which no polled message has.
    std::int64_t ControlIndex() const { return Message ? Message->ControlIndex() : 0; }
    QString Controlindexstr() const { return QString::number(ControlIndex()); }
    // The several slot's label: "__" for none, else the group letter and the
    // 1-based position ("A1" ... "D16").
    QString severalstring() const
    {
        if (several == -1)
            return QStringLiteral("__");
        std::int64_t group = 0;
        std::int64_t position = 0;
        midiMod::severalset(several, group, position);
        return QChar(char16_t(u'A' + group)) + QString::number(position + 1);
    }
    // The control type's display name; a type without one gives its number.
    QString TypeString() const
    {
        static const char* const names[] = {"Control",
                                            "Control Inverted",
                                            "Infinite Control",
                                            "Infinite Control Inverted",
                                            "Button",
                                            "Toggle Button",
                                            "BCD3000 Jogwheel",
                                            "DJ Control Steel Jogwheel",
                                            "DJ Control MP3 Jogwheel",
                                            "Total Control Track Scroll",
                                            "Led"};
        if (Type >= 0 && Type <= 10)
            return QString::fromLatin1(names[Type]);
        if (Type == 19)
            return QStringLiteral("Custom");
        return QString::number(Type);
    }
};
