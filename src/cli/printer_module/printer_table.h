#pragma once

// The printer module: QPrinter and everything Qt Print Support drags in (Qt
// Widgets, CUPS) live in a shared module that quillmark-cli loads only for
// "print --printer", so the other commands start without them.
//
// The module exports one function, quillmark_module_table, that returns this
// table. Its header tells the build it came from, so a module of another build
// is refused instead of being called through a table of another shape.

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <cstddef>
#include <optional>

class QPagedPaintDevice;

namespace qm {

struct PrinterModuleTable {
    static constexpr const char* kName = "quillmark_printer";
    static constexpr int kRevision = 1;

    int revision = kRevision;
    std::size_t size = sizeof(PrinterModuleTable);

    // Opens the print queue `queue` as a paged device in the given orientation,
    // on `paper` or the queue's own default paper, with `title` as the job's
    // name. What is painted on it is sent to the queue when the painter ends.
    // Null with a reason when there is no such queue.
    QPagedPaintDevice* (*openPrinter)(const QString& queue, const std::optional<QPageSize>& paper,
                                      QPageLayout::Orientation orientation, const QString& title,
                                      QString* error) = nullptr;
    // Frees a device openPrinter made.
    void (*closePrinter)(QPagedPaintDevice* printer) = nullptr;
};

} // namespace qm

#define QUILLMARK_MODULE_ENTRY_NAME "quillmark_module_table"
