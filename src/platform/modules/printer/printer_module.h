#pragma once

#include "platform/module_loader.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

class QPagedPaintDevice;

namespace qm {

// The printer module (Qt Print Support, and with it Qt Widgets and CUPS): a
// print queue as a paged device. Only "quillmark-cli print --printer" needs
// it; the desktop program links Qt Print Support itself for its print dialog.
struct PrinterModule : ModuleTable<PrinterModule> {
    static constexpr const char* kName = "quillmark_printer";
    static constexpr const char* kPurpose = "printer";
    static constexpr int kRevision = 1;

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
