// The play values of an entry's two transition samples: per sample slot (0
// and 1) ten values, for a new entry -1 (no start) and nine zeros. Few
// entries of a library have a transition sample, so the values are made on
// the first write through a slot; until then every slot reads as a new
// entry's. Copies copy the values.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

class SamplePlayValues {
public:
    using Row = std::array<double, 10>;

    SamplePlayValues() = default;
    SamplePlayValues(const SamplePlayValues& other)
        : rows_(other.rows_ ? std::make_unique<Rows>(*other.rows_) : nullptr)
    {
    }
    SamplePlayValues(SamplePlayValues&&) noexcept = default;
    SamplePlayValues& operator=(const SamplePlayValues& other)
    {
        if (this != &other)
            rows_ = other.rows_ ? std::make_unique<Rows>(*other.rows_) : nullptr;
        return *this;
    }
    SamplePlayValues& operator=(SamplePlayValues&&) noexcept = default;

    static constexpr std::size_t size() { return 2; }

    const Row& operator[](std::size_t slot) const
    {
        static const Rows none = newRows();
        return (rows_ ? *rows_ : none)[slot];
    }
    // Makes the values when they are not there yet.
    Row& operator[](std::size_t slot)
    {
        if (!rows_)
            rows_ = std::make_unique<Rows>(newRows());
        return (*rows_)[slot];
    }

private:
    using Rows = std::array<Row, 2>;
    static constexpr Rows newRows() { return {Row{-1}, Row{-1}}; }
    std::unique_ptr<Rows> rows_;
};
