/*
 * Keeps one reader for the whole program in a function-local static, so it exists, empty,
 * whichever function is called first.
 */
#include "base/settings/effectpresetreader.h"

#include <utility>

namespace prefvalue {

namespace {

EffectPresetReader& installedReader()
{
    static EffectPresetReader reader;
    return reader;
}

} // namespace

void setEffectPresetReader(EffectPresetReader reader) { installedReader() = std::move(reader); }

const EffectPresetReader& effectPresetReader() { return installedReader(); }

} // namespace prefvalue
