// The multi-line text view, as far as the program has it yet: it breaks a
// text into rows that fit its width. Its drawing, scrolling and editing
// come with the skinned widgets; the multi-line label uses only its rows.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class RevisionFieldsc : public sc {
public:
    // Measures in tfont ("System" when empty) at tsize and bold, keeps the
    // text, takes the text height as the row height and fills rows: words
    // joined by single spaces while the row stays within wid - 8, a line
    // end ending the row, a word too wide for a row split at the longest
    // prefix that fits. A row that begins with "(B)" loses it and is marked
    // in rowb.
    virtual void CreateRows(const QString& text);

    bool bold = false;
    std::int64_t tsize = 11;
    QString tfont;
    QString text;
    std::int64_t rowheight = 0;
    QStringList rows;
    std::vector<bool> rowb;
};
