// The installed main window requests, and the set that stands before.
#include "model/bridge/mainwindowrequests.h"

namespace mainwindow {

namespace {

// The requests while no main window answers them.
class NoWindow final : public Requests {
public:
    void UpdUI(bool, std::int64_t, std::int64_t) override {}
    void UpdUICheck(const QString&) override {}
    void UpdTransPlay(std::int64_t) override {}
    void UpdateRec() override {}
    void TempoViewsRefresh() override {}
    void StartPlaylist() override {}
    void StopPlaylist(bool, std::int64_t) override {}
    void MoveToNextSong(std::int64_t, const platform::Ref<fadtem>&) override {}
    void AutoLoad(bool) override {}
    void Cleatransis() override {}
    void AddToRecentPlit(const platform::Ref<plit>&, const std::optional<platform::Date>&) override {}
    bool LoadTrackPreview(const platform::Ref<plit>&, bool) override { return false; }
    bool LoadTrackPreviewSub(const platform::Ref<plit>&, bool) override { return false; }
    bool LoadTrackAsUser(std::int64_t, const platform::Ref<plit>&) override { return false; }
    void PreparetoCloseCleanAudio() override {}
};

// Constant-initialized, so an installation made while other files are
// initialized stays.
constinit Requests* current = nullptr;

} // namespace

Requests& requests()
{
    static NoWindow none;
    return current ? *current : none;
}

Requests* install(Requests* installed)
{
    Requests* const before = current;
    current = installed;
    return before;
}

} // namespace mainwindow
