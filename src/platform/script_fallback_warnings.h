#pragma once

#include <QString>
#include <QtGlobal>

namespace qm {

// Whether a Qt message is that warning.
bool IsScriptFallbackWarning(QtMsgType type, const QString& message);

// Qt warns "OpenType support missing for <font>, script <n>" whenever it
// shapes text of a script that the chosen font lacks, before it falls back to
// an installed font that has it. That fallback is how the program draws every
// script, so the warning tells the user nothing and would fill the terminal
// with a line per word size. Installs a message handler that drops it and
// hands every other message to the handler installed before.
void QuietScriptFallbackWarnings();

} // namespace qm
