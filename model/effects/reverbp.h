// The set-up object of the reverbs and band effects of types 14 ("Reverb
// HC"), 15 ("ZA Rovore") and 17 ("Vo Rezezu"): the modulation presets of
// the type-14 reverb, which it hands to the reverb model inside every engine
// instance of its effect; the line vocabulary of the reverb's set-up text
// (separators, a line check that reports one mismatch, readers of numbers
// and keywords); and the flag with which those effects' panels show their
// extra display. No set-up text is read: the list keeps the one default
// preset.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class effe;
class ReverbTodddisp;
namespace platform {
class TextInputStream;
}

// One modulation preset: a name and two tables of 8 x 30 x 50 values.
class effPresetTxt : public platform::Object {
public:
    static constexpr std::size_t groups = 8;
    static constexpr std::size_t rows = 30;
    static constexpr std::size_t cells = 50;

    QString name = QStringLiteral("----");
    std::array<std::array<std::array<double, cells>, rows>, groups> dparam{};
    std::array<std::array<std::array<std::int64_t, cells>, rows>, groups> iparam{};
};

class reverbp : public platform::Object {
public:
    // Makes the one default preset.
    reverbp(QString name, std::int64_t mode);

    // Reads nothing: the list keeps its default preset.
    void Readtxtpresets() {}
    // Sends every preset to the reverb model of each engine instance of the
    // effect, the model locked from begin to done. All four exports are
    // bound before the lock is taken, so a missing one leaves no model
    // locked; an instance without a model is skipped.
    void Applytxtpresets();

    // The next line of the set-up text; after a push-back (skip1) the last
    // one again.
    QString rl();
    // Reads a line and checks it against the expected text ("?" takes any);
    // the first mismatch is reported, the others are not.
    void Sk(const QString& expected);
    static QString mainsep() { return QStringLiteral("********************************"); }
    static QString sep() { return QStringLiteral("*******"); }
    static QString sepalt() { return QStringLiteral("////////////////////"); }
    static QString sepor() { return QStringLiteral("||||||||||"); }
    // The readers take the next line straight from the text.
    double vd();
    double vdx();
    double viabcf();
    std::int64_t vi();
    std::int64_t viadjust();
    std::int64_t vifilter();
    std::int64_t vionoff();
    std::int64_t vishape();
    std::int64_t visolo();
    // The comb levels of the first engine instance's model into the display,
    // which is drawn; defined with the display (ui/effects/panels).
    void updatedisp(ReverbTodddisp& display);

    // The effect the object belongs to (not kept alive by it).
    platform::WeakRef<effe> eff;
    std::vector<platform::Ref<effPresetTxt>> preset;
    // 1: the effect's panel shows its extra display.
    std::int64_t showDisp = 0;
    QString name1;
    std::int64_t mode1 = 0;
    platform::Ref<platform::TextInputStream> t;
    QString tll;
    std::int64_t skip1 = 0;
    std::int64_t error = 0;

private:
    QString nextLine();
};
