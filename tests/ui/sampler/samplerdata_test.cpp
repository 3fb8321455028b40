// Sampler data sets in a temporary settings folder: the folder and file
// names, a bank's export, the slot-count refusal, the magic check, a round
// trip through quit and start, and the older single file.
#include "tests/ui/sampler/samplertestkit.h"

#include "app/system/chooserservice.h"
#include "base/settings/folders/settingsfolders.h"
#include "ui/sampler/samplerdatafile.h"

using platform::FolderItem;
using platform::Ref;

namespace {

class SamplerData : public samplertest::Fixture {
protected:
    void SetUp() override
    {
        samplertest::Fixture::SetUp();
        previousWindows = SetWindows(&windows);
        settings = prefmo::GetSettingsFolder(0);
        ASSERT_TRUE(settings);
    }
    void TearDown() override
    {
        FileBrowserModule::SetChooser({});
        SetWindows(previousWindows);
        samplertest::Fixture::TearDown();
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const Ref<MessageWindow>& window : windows.messages)
            texts.append(window->text);
        return texts;
    }
    // Every later chooser answers this folder.
    void choose(const Ref<FolderItem>& folder)
    {
        FileBrowserModule::SetChooser([folder](const FileBrowserModule::ChooserRequest&) { return folder; });
    }
    // Slot k gets a clip named after it, with its own gain and level.
    static void fill(SamplerClass& s, std::int64_t k)
    {
        const Ref<SamplerClipClass> clip = samplerkit::floatClip(100 + k, 0.01f * float(k + 1));
        clip->name = QStringLiteral("slot %1").arg(k);
        clip->fid = QStringLiteral("title %1").arg(k);
        clip->path = QStringLiteral("/music/%1.wav").arg(k);
        s.Item(k)->Load(clip);
        s.Item(k)->Gain(0.1 + 0.01 * double(k));
    }

    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    Ref<FolderItem> settings;
};

TEST_F(SamplerData, TheTenthSamplerWritesItsOwnFolderWithOneFilePerLoadedSlot)
{
    auto tenth = platform::New<SamplerClass>(9);
    fill(*tenth, 6);
    tenth->Write(nullptr, 40, false);
    const Ref<FolderItem> folder = settings->Child(QStringLiteral("sampler_10"));
    EXPECT_TRUE(folder->Child(QStringLiteral("setup"))->Exists());
    EXPECT_TRUE(folder->Child(QStringLiteral("sample07"))->Exists());
    EXPECT_FALSE(folder->Child(QStringLiteral("sample01"))->Exists()) << "a slot without voices writes nothing";
    const QByteArray slot = [&] {
        const Ref<platform::BinaryStream> in = platform::BinaryStream::Open(*folder->Child(QStringLiteral("sample07")));
        return in->Read(in->Length());
    }();
    EXPECT_EQ(slot.left(4), QByteArray("\x66\0\0\0", 4)) << "version 102, little-endian";
    EXPECT_EQ(slot.mid(4, 7), QByteArray("oirbmez"));
    EXPECT_EQ(slot.mid(11, 4), QByteArray("\x50\x03\0\0", 4)) << "106 frames of 8 bytes";
}

TEST_F(SamplerData, AnExportOfBankCWritesItsFiveSlotsAndAnImportOfFortyRefusesIt)
{
    for (std::int64_t k = 10; k <= 14; ++k)
        fill(*sampler, k);
    sampler->bankval = 2;
    sampler->labelb[2] = QStringLiteral("bank C");
    const Ref<FolderItem> exported = settings->Child(QStringLiteral("exported"));
    choose(exported);
    sampler->exportData(5);
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(exported->Child(sampmo::slotFileName(n))->Exists()) << n;
    EXPECT_FALSE(exported->Child(QStringLiteral("sample06"))->Exists());

    // Read back into another sampler's bank A: slots 0 to 4 take slots 10 to 14.
    auto other = platform::New<SamplerClass>(1);
    other->importData(5);
    for (std::int64_t k = 0; k < 5; ++k)
        EXPECT_EQ(other->Item(k)->Name, QStringLiteral("slot %1").arg(k + 10));
    EXPECT_EQ(other->labelb[0], QStringLiteral("bank C"));

    // "Import 40..." of the five-slot set: the count message, nothing else.
    auto third = platform::New<SamplerClass>(2);
    third->mLoaded = true;
    third->importData(40);
    EXPECT_EQ(messages().value(0), QStringLiteral("error: trying to open (40) sampler data with (5) file."));
    for (std::int64_t k = 0; k < 40; ++k)
        EXPECT_FALSE(third->Item(k)->allocb) << k;
    EXPECT_TRUE(third->mLoaded);
    // A refused set leaves the in-memory flag as it was, too.
    third->mLoaded = false;
    third->Read(exported, 40, -1);
    EXPECT_FALSE(third->mLoaded);
}

TEST_F(SamplerData, AWrongMagicOrAnOlderSetInAChosenFolderIsRefused)
{
    const Ref<FolderItem> folder = settings->Child(QStringLiteral("bad"));
    folder->CreateAsFolder();
    struct Case {
        QByteArray setup;
        const char* message;
    };
    const Case cases[] = {
        {QByteArray("\x66\0\0\0zembrio\x01\x28\0\0\0", 16), "not a valid sampler data file."},
        {QByteArray("\x65\0\0\0\0\0\0\0\0\0\0\0", 12), "not a valid sampler data file!"},
    };
    for (const Case& c : cases) {
        windows.messages.clear();
        const Ref<platform::BinaryStream> out = platform::BinaryStream::Create(*folder->Child(QStringLiteral("setup")), true);
        out->Write(c.setup);
        out->Close();
        sampler->Read(folder, 40, -1);
        EXPECT_EQ(messages(), QStringList{QLatin1String(c.message)});
    }
    // A folder without a setup: no message, no change.
    windows.messages.clear();
    sampler->Read(settings->Child(QStringLiteral("nothing")), 40, -1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SamplerData, SavedSlotsLabelsAndSettingsComeBackAfterARestart)
{
    fill(*sampler, 0);
    fill(*sampler, 39);
    sampler->Item(39)->Rate(0.7);
    sampler->Item(39)->Reverse(true);
    sampler->label = QStringLiteral("drums");
    sampler->labelb[7] = QStringLiteral("H bank");
    sampler->fvalL(7, 0, 0.5);
    sampler->ival(0, 1);
    sampler->Write(nullptr, 40, false);

    auto again = platform::New<SamplerClass>(0);
    again->Read(nullptr, 40, -1);
    for (std::int64_t k : {0, 39}) {
        const SamplerItemClass& before = *sampler->Item(k);
        const SamplerItemClass& after = *again->Item(k);
        EXPECT_EQ(after.Name, before.Name);
        EXPECT_EQ(after.fid, before.fid);
        EXPECT_EQ(after.fpa, before.fpa);
        EXPECT_DOUBLE_EQ(after.gainval, before.gainval);
        // The engine fades the end of a block it plays in place, so the
        // stored audio is the block as played.
        EXPECT_EQ(after.data->Size(), before.data->Size());
        EXPECT_TRUE(after.allocb);
        EXPECT_EQ(after.datamodif, 0);
    }
    EXPECT_DOUBLE_EQ(again->Item(39)->Rate(), 0.7);
    EXPECT_TRUE(again->Item(39)->Reverse());
    EXPECT_EQ(again->label, QStringLiteral("drums"));
    EXPECT_EQ(again->labelb[7], QStringLiteral("H bank"));
    EXPECT_FLOAT_EQ(float(again->fvalv(7, 0)), 0.5f);
    EXPECT_EQ(again->ival(0), 1);
    EXPECT_FALSE(again->Item(5)->allocb);

    // Unloaded from memory: the names stay, the audio waits on disk, the
    // panel marks them; loading brings the audio back.
    again->MUnload();
    EXPECT_FALSE(again->mLoaded);
    EXPECT_FALSE(again->Item(39)->data);
    EXPECT_EQ(again->Item(39)->Name, QStringLiteral("slot 39"));
    again->MLoad();
    EXPECT_TRUE(again->mLoaded);
    ASSERT_TRUE(again->Item(39)->data);
    EXPECT_EQ(again->Item(39)->data->Size(), sampler->Item(39)->data->Size());
}

TEST_F(SamplerData, ACutSlotFileChangesNothingBeyondWhatItHolds)
{
    fill(*sampler, 3);
    sampler->Write(nullptr, 40, false);
    const Ref<FolderItem> file = sampler->OwnFolder()->Child(QStringLiteral("sample04"));
    const Ref<platform::BinaryStream> io = platform::BinaryStream::Open(*file, true);
    io->SetLength(20);
    io->Close();
    auto again = platform::New<SamplerClass>(0);
    again->Read(nullptr, 40, -1);
    EXPECT_FALSE(again->Item(3)->data) << "the audio size lies past the end";
    EXPECT_TRUE(again->Item(3)->Name.isEmpty());
}

} // namespace
