/*
 * Builds the settings folder path one level at a time, creating what is absent, and holds small
 * shared state beside it: the display switches, the identifier counter and the reset of the
 * shown-message record.
 */
#include "app/prefmo.h"

#include "app/appobject.h"
#include "app/messagetable.h"

namespace prefmo {

std::array<bool, 10> uidisables{};

namespace {

// Passes nothing straight through, so a caller can wrap a Child call in it and test the result
// once.
platform::Ref<platform::FolderItem> madeFolder(const platform::Ref<platform::FolderItem>& folder)
{
    if (folder && !folder->Exists())
        folder->CreateAsFolder();
    return folder;
}

} // namespace

platform::Ref<platform::FolderItem> GetSettingsFolder(int kind)
{
    if (kind != 0)
        return nullptr;
    const platform::Ref<platform::FolderItem> preferences = platform::SpecialFolder::Preferences();
    if (!preferences)
        return nullptr;
    const platform::Ref<platform::FolderItem> root = madeFolder(preferences->Child(app().appname1 + QStringLiteral(" settings")));
    if (!root)
        return nullptr;
    const QString version = QStringLiteral("vers_%1_%2_%3")
                                .arg(ZEMBRIO_VERSION_MAJOR)
                                .arg(ZEMBRIO_VERSION_MINOR)
                                .arg(ZEMBRIO_VERSION_PATCH);
    return madeFolder(root->Child(version));
}

// The size test comes first, so text[0] is not read from an empty string. The range check accepts
// ASCII digits alone; other Unicode digits fail.
bool isNum(const QString& text) { return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'); }

std::int64_t newscidp = 0;

// From the initial 0 the first call returns 1.
std::int64_t newscid() { return ++newscidp; }

// Swaps in a new dictionary instead of emptying the old one, so whoever still holds the earlier
// reference keeps its entries.
void messBReset() { Globals::messShownDict = platform::New<platform::Dictionary>(); }

} // namespace prefmo
