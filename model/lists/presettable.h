// A playlist's table of plain effect presets: 10 rows of 10 slots, each an
// effect preset or none. Only the main playlist and stored playlists ever
// hold one, while a big library makes thousands of playlists (a folder tree
// level per folder), so the slots are made on the first access that may
// write; until then every slot reads as none. Copies copy the slots.
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstddef>
#include <memory>

class effepres;

class PresetTable {
public:
    using Row = std::array<platform::Ref<effepres>, 10>;
    using Rows = std::array<Row, 10>;

    PresetTable() = default;
    PresetTable(const PresetTable& other) : rows_(other.rows_ ? std::make_unique<Rows>(*other.rows_) : nullptr) {}
    PresetTable(PresetTable&&) noexcept = default;
    PresetTable& operator=(const PresetTable& other)
    {
        if (this != &other)
            rows_ = other.rows_ ? std::make_unique<Rows>(*other.rows_) : nullptr;
        return *this;
    }
    PresetTable& operator=(PresetTable&&) noexcept = default;

    static constexpr std::size_t size() { return 10; }

    const Row& operator[](std::size_t row) const { return read()[row]; }
    // Makes the slots when they are not there yet.
    Row& operator[](std::size_t row) { return made()[row]; }

    Rows::const_iterator begin() const { return read().begin(); }
    Rows::const_iterator end() const { return read().end(); }
    Rows::iterator begin() { return made().begin(); }
    Rows::iterator end() { return made().end(); }

private:
    const Rows& read() const
    {
        static const Rows none{};
        return rows_ ? *rows_ : none;
    }
    Rows& made()
    {
        if (!rows_)
            rows_ = std::make_unique<Rows>();
        return *rows_;
    }

    std::unique_ptr<Rows> rows_;
};
