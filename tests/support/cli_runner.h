#pragma once

#include <QString>
#include <QStringList>

namespace qm::test {

// The outcome of one run of the built quillmark-cli.
struct Result {
    int exitCode = -1; // -1 when the program crashed or did not end
    QString out;
    QString err;
};

// Runs quillmark-cli with `args` in the current environment and waits for it.
Result runCli(const QStringList& args);

} // namespace qm::test
