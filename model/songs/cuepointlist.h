// A song's cue point list (element 0 an empty slot, the points from 1 on),
// held by reference: songs can hold one and the same list, as the tracks of
// a composition's edit-any group do, so that a cue point set through one
// song is in the other. Copying a holder shares its list; changing the
// elements changes them for every holder.
//
// A song's own list is made on its first change or share. Until then it
// reads as the one empty slot that every new song starts with and costs
// the song no list of its own: the songs of a big library have no cue
// points.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <initializer_list>

class bookmarkp;

class bookmarkpList {
public:
    using Points = QList<platform::Ref<bookmarkp>>;

    bookmarkpList() = default;
    // A copy names the same list as its original (made for it when needed).
    bookmarkpList(const bookmarkpList& other) : points_(other.made()) {}
    bookmarkpList& operator=(const bookmarkpList& other)
    {
        points_ = other.made();
        return *this;
    }
    // Replaces the elements of the list, for every holder of it.
    bookmarkpList& operator=(std::initializer_list<platform::Ref<bookmarkp>> elements)
    {
        edit() = Points(elements);
        return *this;
    }

    // Whether both hold one and the same list.
    bool sameList(const bookmarkpList& other) const { return points_ && points_ == other.points_; }

    // The elements to read, and to change (which makes the song's own list).
    const Points& list() const { return points_ ? *points_ : oneEmptySlot(); }
    Points& edit() { return *made(); }

    qsizetype size() const { return list().size(); }
    const platform::Ref<bookmarkp>& operator[](qsizetype i) const { return list()[i]; }
    platform::Ref<bookmarkp>& operator[](qsizetype i) { return edit()[i]; }
    platform::Ref<bookmarkp> value(qsizetype i) const { return list().value(i); }
    Points::const_iterator begin() const { return list().begin(); }
    Points::const_iterator end() const { return list().end(); }
    void append(const platform::Ref<bookmarkp>& point) { edit().append(point); }
    void resize(qsizetype count) { edit().resize(count); }
    void clear() { edit().clear(); }

private:
    static const Points& oneEmptySlot();
    const platform::Ref<Points>& made() const;

    // Nothing until the first change or share; written from a const holder
    // only when that holder is shared, on the main thread.
    mutable platform::Ref<Points> points_;
};
