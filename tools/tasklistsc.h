// The developer task list, as far as the program has one yet: its entries,
// each a title and ten texts (the first the entry's body).
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QList>
#include <QString>

#include <array>

class listt : public platform::Object {
public:
    QString na;
    std::array<QString, 10> tex;
};

class taskListsc : public sc {
public:
    qsizetype Count() const { return listp.size(); }

    QList<platform::Ref<listt>> listp;
};
