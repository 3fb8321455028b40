// A printer set-up: the printer a job will go to and the page geometry it
// reports, in points (the printer draws at 72 dots an inch, the whole paper
// addressable, so one point is one unit of its graphics). The page set-up
// dialog changes the paper and margins; a fresh set-up has the printer's
// defaults.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <memory>

class QPrinter;

class PrinterSetup : public platform::Object {
public:
    PrinterSetup();
    ~PrinterSetup() override;

    // The paper's edge relative to the printable area (0 or less).
    std::int64_t Left() const;
    std::int64_t Top() const;
    // The printable area's edge relative to the paper (0 or more).
    std::int64_t PageLeft() const;
    std::int64_t PageTop() const;
    // The paper's size.
    std::int64_t PageWidth() const;
    std::int64_t PageHeight() const;

    const std::shared_ptr<QPrinter>& Printer() const { return printer_; }

private:
    std::shared_ptr<QPrinter> printer_;
};
