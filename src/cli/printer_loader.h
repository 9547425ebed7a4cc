#pragma once

#include <QString>

namespace qm {
struct PrinterModuleTable;
}

namespace qm::cli {

// The printer module's table (printer_module/printer_table.h), loaded at the
// first call from the program's folder or the installed module folder and kept
// for the rest of the run. Null with a reason naming the module when it is
// missing or of another build.
const PrinterModuleTable* LoadPrinterModule(QString* error);

} // namespace qm::cli
