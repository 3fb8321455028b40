// A user tab, as far as the program has one yet: its name, whether it shows
// the artwork inside the deck, the chain each of its effect-chain panels
// edits, and its switches.
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class TabClass : public platform::Object {
public:
    QString Name;
    bool ShowArtworkWithinDeck = false;
    // For effect-chain panel i of the tab: the grid row and position of its
    // chain.
    std::vector<std::int64_t> EffectIndex;
    std::vector<std::int64_t> EffectSlot;
    // Entry 0: the transition editor shows its effects.
    std::array<bool, 10> boolv{};
    // The names of the panels the tab shows, and of its device tabs.
    QStringList Panels;
    QStringList DeviceTabs;
    bool ShowSpectrum() const { return Panels.contains(QStringLiteral("Spectrum")); }
    bool hasdeviceindevicetabs(const QString& name) const { return DeviceTabs.contains(name); }
};

