// The fade templates, one file per template in the group folder
// "transitions", named by the template's position ("000", at least three
// digits) and the letters of its name, so that reading the folder in name
// order gives the saved order; and which template is the default, the
// position under "selectedfadtem" in "ppreffs".
//
// A template whose file could not be written keeps its old file, and while
// any template failed no old file is removed (sectionfiles::writeGroup). After the
// templates come the overlays, the library tabs and the notes
// (librarysectionfiles.h).
#include "app/library/playlistfiles.h"
#include "model/records/playback/transitionrecords.h"
#include "app/settings/librarysectionfiles.h"
#include "base/settings/preffile.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"

using platform::Ref;

namespace {

const QString templatesGroup = QStringLiteral("transitions");
const QString selectedKey = QStringLiteral("selectedfadtem");

QString templateFileName(std::int64_t position, const fadtem& templ)
{
    return QStringLiteral("%1").arg(position, 3, 10, QLatin1Char('0')) + prefmo::alphas(templ.name);
}

// Writes the templates; the position of the default template when its file
// was put in place, else 0.
std::int64_t putTemplates()
{
    std::vector<std::pair<QString, sectionfiles::Body>> files;
    QString defaultFile;
    std::int64_t defaultPosition = 0;
    for (std::int64_t p = 0; p < MoreGlobals::fadtemlist.size(); ++p) {
        const Ref<fadtem> templ = MoreGlobals::fadtemlist[p];
        files.emplace_back(templateFileName(p, *templ), [templ](const Ref<bmStream>& stream) { writers::Wfadtem(stream, templ); });
        if (templ == MoreGlobals::DefaultFade()) {
            defaultFile = files.back().first;
            defaultPosition = p;
        }
    }
    return sectionfiles::writeGroup(templatesGroup, files).contains(defaultFile) ? defaultPosition : 0;
}

} // namespace

void pprefs::Putfadtems()
{
    st->pin(putTemplates(), selectedKey);
    librarysectionfiles::write();
}

void pprefs::Getfadtems()
{
    QList<Ref<fadtem>>& list = MoreGlobals::fadtemlist;
    sectionfiles::finishGroup(templatesGroup);
    const int count = writers::prefFileGroupCount(templatesGroup, 1, QString());
    for (int i = 0; i < count; ++i)
        sectionfiles::read(templatesGroup, QString(), i, [&list](const Ref<bmStream>& stream) {
            if (const Ref<fadtem> templ = writers::Rfadtem(stream))
                list.append(templ);
        });
    // The position refers to the list as it was saved, before sorting.
    const std::int64_t selected = st ? st->gin(selectedKey, -1) : -1;
    if (selected >= 0 && selected < list.size())
        MoreGlobals::DefaultFade(list[selected]);
    if (list.isEmpty())
        list.append(platform::New<fadtem>());
    MoreGlobals::SortFades();
    if (!MoreGlobals::DefaultFade())
        MoreGlobals::DefaultFade(list.first());
}
