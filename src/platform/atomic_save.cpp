#include "platform/atomic_save.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

// Writes are gathered up to this size before they go to the disk.
constexpr qsizetype kBufferBytes = 1 << 20;
// How often a taken temporary name is drawn again before giving up.
constexpr int kNameAttempts = 64;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A name of its own beside the target, "<name>.<random>": no other save meets
// it, and no folder listing of the program (the mask library's "m_*.jpg", the
// language files' "*.lan") takes it for one of its files.
QByteArray temporaryNameFor(const QByteArray& target)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(8, 'x');
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return target + '.' + suffix;
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : m_path(path) {}

AtomicFile::~AtomicFile()
{
    if (!m_committed)
        cancel();
}

QString AtomicFile::errorString() const
{
    return QStringLiteral("cannot write \"%1\": %2").arg(m_path, m_reason);
}

bool AtomicFile::fail(const QString& reason)
{
    if (m_reason.isEmpty())
        m_reason = reason;
    return false;
}

bool AtomicFile::failWithErrno(int error)
{
    return fail(systemReason(error));
}

bool AtomicFile::open()
{
    if (m_path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QFileInfo info(m_path);
    // A link is followed, so the link stays and the file it names gets the new content.
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (QFileInfo(target).isDir())
        return fail(QStringLiteral("\"%1\" is a folder").arg(target));
    m_target = QFile::encodeName(target);
    for (int attempt = 0; attempt < kNameAttempts && m_fd < 0; ++attempt) {
        const QByteArray name = temporaryNameFor(m_target);
        m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = name;
        } else if (errno != EEXIST) {
            const int error = errno;
            const QFileInfo folder(QFileInfo(target).absolutePath());
            if (!folder.exists())
                return fail(QStringLiteral("the folder \"%1\" does not exist").arg(folder.filePath()));
            if (!folder.isDir())
                return fail(QStringLiteral("\"%1\" is not a folder").arg(folder.filePath()));
            return fail(QStringLiteral("cannot create a file in the folder \"%1\": %2")
                            .arg(folder.filePath(), systemReason(error)));
        }
    }
    if (m_fd < 0)
        return fail(QStringLiteral("no free temporary name beside the file"));
    struct stat old {};
    if (::stat(m_target.constData(), &old) == 0)
        ::fchmod(m_fd, old.st_mode & 07777);
    m_buffer.reserve(kBufferBytes);
    return true;
}

bool AtomicFile::flushBuffer()
{
    const char* data = m_buffer.constData();
    qsizetype left = m_buffer.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failWithErrno(errno);
        }
        if (n == 0)
            return fail(QStringLiteral("the disk took no more data"));
        data += n;
        left -= n;
    }
    m_buffer.clear();
    return true;
}

bool AtomicFile::write(QByteArrayView bytes)
{
    if (failed())
        return false;
    if (m_fd < 0)
        return fail(QStringLiteral("the file is not open"));
    if (m_buffer.size() + bytes.size() > kBufferBytes && !flushBuffer())
        return false;
    if (bytes.size() >= kBufferBytes) {
        // A large piece goes straight to the disk, without a copy.
        m_buffer = QByteArray::fromRawData(bytes.data(), bytes.size());
        const bool ok = flushBuffer();
        m_buffer = QByteArray();
        m_buffer.reserve(kBufferBytes);
        return ok;
    }
    m_buffer.append(bytes);
    return true;
}

bool AtomicFile::commit(Existing existing, Lifetime lifetime)
{
    if (m_fd < 0 && !failed())
        fail(QStringLiteral("the file is not open"));
    if (failed() || !flushBuffer()) {
        cancel();
        return false;
    }
    // Some file systems (pipes, a few network ones) cannot sync; that is not a failure.
    if (lifetime == Lifetime::Kept && ::fsync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        failWithErrno(errno);
        cancel();
        return false;
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        failWithErrno(errno);
        cancel();
        return false;
    }
    const bool renamed = existing == Existing::Keep ? renameKeepingTarget()
                                                    : ::rename(m_temporary.constData(), m_target.constData()) == 0;
    if (!renamed) {
        failWithErrno(errno);
        cancel();
        return false;
    }
    removeTemporary(); // still there when the target was kept
    m_committed = true;
    return true;
}

bool AtomicFile::renameKeepingTarget()
{
    const char* from = m_temporary.constData();
    const char* to = m_target.constData();
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        m_temporary.clear();
        return true;
    }
    if (errno == EEXIST)
        return true;
    // File systems without the no-replace rename: a hard link never replaces either.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    if (::link(from, to) == 0 || errno == EEXIST)
        return true;
    // Nor hard links: the rename, unless the target is there by now.
    struct stat st {};
    if (::lstat(to, &st) == 0)
        return true;
    if (::rename(from, to) != 0)
        return false;
    m_temporary.clear();
    return true;
}

void AtomicFile::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    removeTemporary();
    m_buffer.clear();
}

void AtomicFile::removeTemporary()
{
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error, AtomicFile::Lifetime lifetime)
{
    AtomicFile file(path);
    const bool ok = file.open() && file.write(bytes) && file.commit(AtomicFile::Existing::Replace, lifetime);
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

} // namespace qm
