// The manual shuffle panel's order applied to a song list or to a folder's
// files, and its shuffle values file: five lines of settings, then one line
// per tap holding its time after the first tap in seconds (and, for
// people to read, the value ranked at that place).
#include "ui/library/manualshufflesc.h"

#include "app/system/chooserservice.h"
#include "app/system/folderchooser.h"
#include "base/common/module1.h"
#include "base/common/numbertext.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/files/safereplace.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/textstream.h"
#include "ui/library/shuffleparams.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <deque>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The place of a word is the number kept in modeint, and below in accuracyint, so reordering
// either array changes what saved files mean.
const std::array<QString, 3> modeWords = {QStringLiteral("Seconds"), QStringLiteral("Modulus"),
                                          QStringLiteral("Difference")};
const std::array<QString, 4> accuracyWords = {QStringLiteral("Second"), QStringLiteral("1/10th of a Second"),
                                              QStringLiteral("1/100th of a Second"),
                                              QStringLiteral("1/1000th of a Second")};

// Seconds with up to six decimals. Always a digit before the point, so the
// text reads back as the same number ("0.5", never ".5"; "0", never "").
QString secondsText(double seconds)
{
    // Six decimals guarantee a point, so the loop eats only the fraction and stops once the point
    // is gone: "2.500000" becomes "2.5" and "10.000000" becomes "10", not "1".
    QString text = QString::number(seconds, 'f', 6);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    // A tiny negative number such as -0.0000001 prints as "-0.000000" and is cut down to "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The number at the start of the text, "." or "," as the separator, with or
// without digits on either side of it (".5", "5."); 0 without one.
double secondsOf(const QString& text) { return Globals::decimalvaluefromstring(text.trimmed()); }

template <std::size_t N> std::int64_t wordIndex(const std::array<QString, N>& words, const QString& line)
{
    for (std::size_t i = 0; i < N; ++i)
        if (line.compare(words[i], Qt::CaseInsensitive) == 0)
            return std::int64_t(i);
    // No word matched; Readvaluesfile then keeps the setting it has.
    return -1;
}

} // namespace

void manualshufflesc::Commitchanges(std::int64_t target)
{
    // Taps and settings change without the order being worked out again, so valueindex has to be
    // rebuilt here before it is handed over.
    Load_seeitpop();
    // Two values need three taps; with fewer there is nothing to rank.
    if (values.size() < 2)
        return;
    Ref<songListsc> list;
    if (target == 0)
        list = mawra::sublist;
    else if (target == 1)
        list = mawra::tlist;
    else if (target == 2)
        list = mawra::drawerlist;
    // Covers a target outside 0 to 2 as well as a list that isn't there.
    if (!list)
        return;
    auto params = New<shuffleparams>();
    params->manual_shuffle = true;
    params->selectiononly = selectiononlyint == 1;
    params->neworder = valueindex;
    list->Shuffle(0, platform::Variant(params));
}

QString manualshufflesc::Formatvalueintdecimal(std::int64_t value, std::int64_t index) const
{
    // value counts units of 1/m second. At accuracy 3, 1050 splits into whole 1 and rest 50,
    // padded to "1.050"; 2000 has no rest and gives plain "2".
    const std::int64_t m = Accuracy_multip();
    const std::int64_t whole = value / m;
    const std::int64_t rest = value - whole * m;
    QString text = QString::number(whole);
    if (rest > 0)
        text += QLatin1Char('.') + QString::number(rest).rightJustified(Accuracy_format_str().size(), QLatin1Char('0'));
    // The suffix pairs the place in the order with the number of the value ranked there, both
    // counted from 1: index 0 with valueindex[0] = 4 gives "(1 <> 5)". An index outside the order
    // shows 0 as the second number.
    const std::int64_t entry =
        index >= 0 && index < std::int64_t(valueindex.size()) ? valueindex[std::size_t(index)] + 1 : 0;
    return text + QStringLiteral(" (%1 <> %2)").arg(index + 1).arg(entry);
}

bool manualshufflesc::Writevaluesfile(const Ref<FolderItem>& file)
{
    if (!file)
        return false;
    FileReplacement replacement(file);
    if (!replacement.stream())
        return false;
    const Ref<platform::TextOutputStream> out = platform::TextOutputStream::On(replacement.stream());
    out->WriteLine(modeint >= 0 && modeint <= 2 ? modeWords[std::size_t(modeint)] : QString());
    out->WriteLine(accuracyint >= 0 && accuracyint <= 3 ? accuracyWords[std::size_t(accuracyint)] : QString());
    out->WriteLine(secondsText(setvalueparam1));
    out->WriteLine(descendingint != 0 ? QStringLiteral("Descending") : QStringLiteral("Ascending"));
    out->WriteLine(selectiononlyint == 1 ? QStringLiteral("Selected Items") : QStringLiteral("Entire List"));
    // The values written beside the taps must match the settings just written, so they are worked
    // out again first.
    Load_seeitpop();
    for (std::size_t i = 0; i < taps.size(); ++i) {
        QString line = secondsText((taps[i] - taps[0]) / 1000000);
        // There is one value fewer than taps, so the first tap's line holds only "0". The values
        // are already sorted: line i shows the one ranked at place i, not the one that tap i
        // produced.
        if (i > 0 && i - 1 < values.size())
            line += QStringLiteral(" | ") + Formatvalueintdecimal(values[i - 1], std::int64_t(i - 1));
        out->WriteLine(line);
    }
    // Flushing comes before the error check so that a failure in text still buffered is counted
    // too.
    out->Flush();
    const bool written = out->LastErrorCode() == 0;
    if (!written) {
        replacement.Discard();
        return false;
    }
    // Reached only when no write error was reported; the result still depends on Commit itself.
    return replacement.Commit();
}

bool manualshufflesc::Readvaluesfile(const Ref<FolderItem>& file)
{
    const Ref<platform::TextInputStream> in = file ? platform::TextInputStream::Open(*file) : nullptr;
    if (!in)
        return false;
    // The line is consumed whether or not its word is known, so the settings after it stay in
    // step; an unknown word leaves modeint alone.
    if (const std::int64_t mode = wordIndex(modeWords, in->ReadLine()); mode >= 0)
        modeint = mode;
    if (const std::int64_t accuracy = wordIndex(accuracyWords, in->ReadLine()); accuracy >= 0)
        accuracyint = accuracy;
    setvalueparam1 = secondsOf(in->ReadLine());
    // Any other text counts as ascending, and in the next line any text but "Selected Items"
    // counts as the entire list.
    descendingint = in->ReadLine().compare(QLatin1String("Descending"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    selectiononlyint = in->ReadLine().compare(QLatin1String("Selected Items"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    taps.clear();
    do {
        const QString line = in->ReadLine();
        // Only the part before the bar is read, since the ranked value can be derived again: "1.25
        // | 0.250 (1 <> 2)" gives a tap at 1250000 microseconds. Loaded taps count from the first
        // tap instead of the clock, which is enough because only differences between taps are
        // used.
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        taps.push_back(secondsOf(bar < 0 ? line : line.left(bar)) * 1000000);
    } while (!in->Eof());
    in->Close();
    // The mode is already stored; this call brings the period button's visibility in line with it.
    // It is told not to redraw because all controls are redrawn next.
    Modeintset(modeint, false);
    DrawAllControls2();
    return true;
}

void manualshufflesc::Saveastextfile()
{
    // A null file from the dialog makes Writevaluesfile return false, and nothing is written.
    Writevaluesfile(FileBrowserModule::UIGetSaveFolderitem(
        QString(), QStringLiteral("Zembrio Clicks-List-Shuffle values.txt"), nullptr, QString(), nullptr));
}

void manualshufflesc::Opentextfile()
{
    Readvaluesfile(FileBrowserModule::UIGetopenfolderitem(Module1::SpecialFolder_Documents(), QString(), 0, QString()));
}

// Copies the files under folder into a new folder with numbered names and returns how many were
// gathered, or -1 when there is no order, no folder, no file or no destination.
std::int64_t manualshufflesc::ApplytoFolderAt(const Ref<FolderItem>& folder)
{
    Load_seeitpop();
    if (values.size() < 2 || !folder || !folder->IsFolder())
        return -1;
    // Breadth first. A folder is entered once, by its canonical path, so
    // that a link back to an enclosing folder ends the scan.
    std::vector<Ref<FolderItem>> files;
    Ref<FolderItem> source;
    QSet<QString> visited;
    std::deque<Ref<FolderItem>> queue{folder};
    while (!queue.empty()) {
        const Ref<FolderItem> item = queue.front();
        queue.pop_front();
        if (item->IsFolder()) {
            const QString canonical = QFileInfo(item->NativePath()).canonicalFilePath();
            // The canonical path is empty when the path doesn't exist, so such an entry is passed
            // over like a folder already visited.
            if (canonical.isEmpty() || visited.contains(canonical))
                continue;
            visited.insert(canonical);
            // Items of a folder are numbered from 1.
            for (int i = 1; i <= item->Count(); ++i)
                if (const Ref<FolderItem> child = item->Item(i))
                    queue.push_back(child);
        } else if (!item->Name().startsWith(QLatin1Char('.'))) {
            // The folder holding the first file found, which may lie below the chosen one, gives
            // the destination its place and name.
            if (files.empty())
                source = item->Parent();
            files.push_back(item);
        }
    }
    if (files.empty() || !source)
        return -1;
    // Sorting by name fixes which file is number k, whatever order the folders listed them in.
    // Files from different subfolders are mixed together.
    std::stable_sort(files.begin(), files.end(), [](const Ref<FolderItem>& a, const Ref<FolderItem>& b) {
        return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0;
    });

    auto params = New<shuffleparams>();
    params->manual_shuffle = true;
    params->neworder = valueindex;
    const auto count = std::int64_t(files.size());
    // The loop below reads neworder_nc for each file, and there may be more files than values, so
    // it has to be prepared for this count first.
    params->createtocount(count);
    // Digits needed for the largest number, so that names sort as text: 9 files give 1, 10 give 2,
    // 250 give 3.
    int width = 1;
    for (const std::int64_t step : {10, 100, 1000, 10000, 100000})
        if (count >= step)
            ++width;
    const Ref<FolderItem> parent = source->Parent();
    const Ref<FolderItem> destination =
        parent ? libpaths::ChildMultiple(parent, source->Name(), 0, 0) : nullptr;
    if (!destination)
        return -1;
    Globals::CreateAsFolderM(destination);
    for (std::int64_t k = 1; k <= count; ++k) {
        const Ref<FolderItem>& file = files[std::size_t(k - 1)];
        // The place in the new order comes first, then the old number. With 12 files, k = 3 and
        // neworder_nc[2] = 6, "song.mp3" becomes "07_03_song.mp3".
        const QString name = QString::number(params->neworder_nc[std::size_t(k - 1)] + 1).rightJustified(width, QLatin1Char('0')) +
                             QLatin1Char('_') + QString::number(k).rightJustified(width, QLatin1Char('0')) +
                             QLatin1Char('_') + file->Name();
        if (const Ref<FolderItem> target = libpaths::ChildMultiple(destination, name, 0, 0))
            file->CopyFileTo(*target);
    }
    // Kept for ApplytoFolder, which reveals it afterwards.
    lastFolderDestination = destination;
    return count;
}

void manualshufflesc::ApplytoFolder()
{
    // Checked before the dialog opens, so nobody picks a folder when there is no order to apply.
    // ApplytoFolderAt works the order out again for itself.
    Load_seeitpop();
    if (values.size() < 2)
        return;
    UISelectFolderDialog chooser;
    const Ref<FolderItem> folder = chooser.showmodal();
    if (!folder)
        return;
    const std::int64_t count = ApplytoFolderAt(folder);
    // On -1 lastFolderDestination may be unset or left from an earlier run, so it must not be
    // revealed.
    if (count < 0)
        return;
    Globals::MessDWait(QString::number(count) + QStringLiteral(" files have been copied and renamed"));
    Globals::Reveal(lastFolderDestination, false);
}
