// The source list's painting, row geometry, icons, blinking and artwork.
#include "ui/lists/sourcelistbox.h"

using platform::Ref;

bool SourceListbox::CellBackgroundPaint(const Ref<GrophicsCustom>&, std::int64_t, std::int64_t, bool, std::int64_t,
                                        std::int64_t, std::int64_t, std::int64_t)
{
    return false;
}

bool SourceListbox::CellTextPaint(const Ref<GrophicsCustom>&, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                  std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t)
{
    return false;
}

void SourceListbox::DrawOver(const Ref<GrophicsCustom>&) {}

double SourceListbox::Iconscaling() const { return 1.0; }

std::int64_t SourceListbox::GetRowHeight() const { return DefaultRowHeight(); }

Ref<Pocture> SourceListbox::CreateIcon(const Ref<Pocture>& picture) { return picture; }

void SourceListbox::SpecialRowPocture(std::int64_t row, std::int64_t depth, bool folder, const Ref<Pocture>& picture)
{
    if (row < 0)
        return;
    while (MyRowPocture.size() <= row)
        MyRowPocture.append(nullptr);
    auto record = platform::New<PaddedPocture>();
    record->Depth = depth;
    record->Folder = folder;
    record->Pic = picture;
    MyRowPocture[row] = record;
}

void SourceListbox::BlinkRow(std::int64_t row) { BlinkRowValue = row; }

void SourceListbox::Artwork(const Ref<Pocture>& picture) { ArtworkValue = picture; }

bool SourceListbox::ArtworkHidden() const { return ArtworkHiddenValue <= 0; }

void SourceListbox::ArtworkHidden(bool hide) { ArtworkHiddenValue = hide ? 0.0 : 1.0; }
