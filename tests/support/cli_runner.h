#pragma once

#include <QProcessEnvironment>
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

// The same in `environment`. With `fileSizeLimit` above 0 every file the
// program writes is limited to that many bytes (RLIMIT_FSIZE, which binds the
// superuser too): the writes beyond fail as on a full disk.
Result runCli(const QStringList& args, const QProcessEnvironment& environment, qint64 fileSizeLimit = 0);

} // namespace qm::test
