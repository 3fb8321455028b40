// A text taken in whole and handed out line by line. Lines end at line
// feeds; a carriage return stays part of its line. A reader reads one text:
// Open does not go back to the first line.
#pragma once


#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class ClipboardBinary {
public:
    // True once no line is left.
    bool Eof() const { return CurrentLine >= Row.size(); }
    // Takes the UTF-8 text's lines.
    void Open(const QByteArray& text);
    // The next line; the empty text once none is left.
    QString ReadLine();

    // The number of the next line, from 0.
    std::int64_t CurrentLine = 0;
    QList<QString> Row;
};
