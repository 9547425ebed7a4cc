#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qm {

// A file written under a temporary name of its own beside its target and
// renamed over the target only by commit(), so a failed save (full disk, file
// size limit, no rights, a crash) never leaves half a file in place of a good
// one. Every write, the flush to the disk, the close and the rename are checked;
// the first failure is kept and later calls do nothing. Writes are buffered, so
// a large output can be written piece by piece (streaming) at disk speed.
//
// A target that is a symbolic link is replaced through it (the link stays); an
// existing target keeps its permissions, a new file gets 0666 less the umask.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    // Removes the temporary file when the save was not committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. False with the reason, which names the folder
    // when it is missing or not writable.
    bool open();
    // Appends bytes. False once anything failed.
    bool write(QByteArrayView bytes);
    // What commit() does when the target exists.
    enum class Existing { Replace, Keep };
    // How long the file is wanted: kept, or a scratch file of this run only,
    // which lives in the run's own folder and goes with it. A crash loses
    // that folder anyway, so a scratch file is not flushed to the disk.
    enum class Lifetime { Kept, ThisRun };

    // Writes what is buffered, flushes it to the disk (unless it lives for
    // this run only) and renames the temporary file over the target. False
    // (the target untouched) when any step failed. With Existing::Keep a
    // target that exists, or appears meanwhile, stays as it is and the new
    // file is dropped (true: the file is there).
    bool commit(Existing existing = Existing::Replace, Lifetime lifetime = Lifetime::Kept);
    // Drops the temporary file; the target stays as it was.
    void cancel();

    bool failed() const { return !m_reason.isEmpty(); }
    // The target, as given.
    const QString& path() const { return m_path; }
    // The system's reason of the first failure ("No space left on device").
    const QString& reason() const { return m_reason; }
    // "cannot write "<path>": <reason>"
    QString errorString() const;

private:
    bool fail(const QString& reason);
    bool failWithErrno(int error);
    bool flushBuffer();
    bool renameKeepingTarget();
    void removeTemporary();

    QString m_path;
    QByteArray m_target;    // the file the rename replaces (the link's target for a link)
    QByteArray m_temporary; // empty until open() succeeded
    int m_fd = -1;
    QByteArray m_buffer;
    QString m_reason;
    bool m_committed = false;
};

// Writes `bytes` as one save through AtomicFile. False with
// "cannot write "<path>": <reason>" in *error.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         AtomicFile::Lifetime lifetime = AtomicFile::Lifetime::Kept);

} // namespace qm
