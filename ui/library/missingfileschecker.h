// The check for list entries whose audio files are gone. Started over a
// playlist, it checks eleven entries a step (the caller runs the steps one
// after the other on the main thread), shows its progress, and at the end
// either the notice that nothing is missing or the missing files window
// with the entries found. While it checks it keeps the relocation records
// of iTunes tracks current: a record is dropped once its track is found
// without it, and a full check (mode 0) keeps only the records it used.
// Mode 1 is the re-check after a folder relocation: entries still missing
// get back the paths saved before it.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"
#include "ui/library/missing/missingrecords.h"

#include <QList>

#include <cstdint>

class plitli;

class MissingFilesChecker : public platform::Object {
public:
    // The last index a step checks is the first plus this.
    static constexpr std::int64_t stepSpan = 10;

    // Starts over the list and runs the first step; an empty list changes
    // nothing.
    void StartCheck(const platform::Ref<plitli>& list, std::int64_t mode);
    // One step of the running check; false when none runs.
    bool DoCheck(std::int64_t mode);
    // The end of a check: progress away, records pruned (mode 0), the
    // notice or the missing files window shown.
    void EndCheck(std::int64_t mode);
    // Saves every missing entry's path, for the re-check to give back.
    void addAsLast();
    // Checks the missing entries again (mode 1) to the end.
    void recheck();
    // Asks iTunes where the missing tracks are, then checks item again.
    void Relocate();
    // Opens the folder relocate window on the missing entries.
    void relocateM();
    // Removes the missing entries from item, the highest index first.
    void Remove();

    // Runs a whole check of the list before returning.
    void checkAll(const platform::Ref<plitli>& list, std::int64_t mode);

    bool canrelocate = false;
    std::int64_t checkc = 0;
    platform::Ref<platform::Dictionary> fod;
    platform::Ref<plitli> item;
    std::int64_t lasti = 0;
    QList<platform::Ref<MissingCheckItem>> lastItem;
    QList<platform::Ref<MissingCheckItem>> listed;
    bool relocated = false;

    // The checker the missing-files windows act on.
    inline static platform::Ref<MissingFilesChecker> missfile;
};
