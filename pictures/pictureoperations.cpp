#include "pictures/pictureoperations.h"

#include "base/common/installedanswer.h"

namespace pictures {

namespace {

class NoPictures final : public PictureOperations {
public:
    std::int64_t Width(const platform::Ref<Pocture>&) override { return 0; }
    std::int64_t Height(const platform::Ref<Pocture>&) override { return 0; }
    QImage Image(const platform::Ref<Pocture>&) override { return {}; }
    platform::Ref<Pocture> FromPNG(const QByteArray&) override { return nullptr; }
    platform::Ref<Pocture> FromJPEG(const QByteArray&) override { return nullptr; }
    QByteArray ToPNG(const platform::Ref<Pocture>&) override { return {}; }
    platform::Ref<Pocture> Open(const platform::Ref<platform::FolderItem>&) override { return nullptr; }
    platform::Ref<Pocture> Resize(const platform::Ref<Pocture>&, std::int64_t, std::int64_t) override
    {
        return nullptr;
    }
    bool ExportJPEG(const platform::Ref<Pocture>&, const platform::Ref<platform::FolderItem>&,
                    std::int64_t) override
    {
        return false;
    }
};

// constinit rules out run-time initialisation, so start-up code in other files can already use it.
constinit InstalledAnswer<PictureOperations, NoPictures> picturesAnswer;

} // namespace

PictureOperations& operations() { return picturesAnswer.get(); }

// Only the address is passed on, so the answer must outlive every later use.
void install(PictureOperations& answer) { picturesAnswer.set(&answer); }

} // namespace pictures
