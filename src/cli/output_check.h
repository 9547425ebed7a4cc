#pragma once

#include <QList>
#include <QString>

namespace qm::cli {

// A file named on the command line, with the option that named it ("--out").
struct NamedFile {
    QString option;
    QString path;
};

// Checks the files a command is about to write before it does any work. Every
// output must lie in an existing folder that takes new files, and must be none
// of the inputs (nor the same file as another output): a picture written over
// the text it was made of would lose the text. The same file reached through
// another path, a link or a hard link counts as the same. Returns 0 when all is
// well, else the exit code after printing the reason (which names the option,
// the file and the folder): 2 for outputs that name inputs or each other, 1 for
// a folder that is missing or read-only.
int checkOutputs(const QList<NamedFile>& inputs, const QList<NamedFile>& outputs);

} // namespace qm::cli
