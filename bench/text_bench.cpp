// Speed and memory of the text intake:
//   - the supersize tool on a generated text (default 1 GiB; first argument: size
//     in MiB), reported in MB/s with the peak resident memory;
//   - BuildWordList on a 5 MB text and ReadText of a 1 MB text.
// The texts follow a Zipf-like law over a generated vocabulary, as real texts do.
//
// Usage: text_bench [SUPERSIZE_MIB]
//        text_bench --read MB   only ReadText of a generated text of MB megabytes,
//                               with the peak memory of the process (a process of its own,
//                               so that the peak is this text's alone)

#include "bench_sandbox.h"
#include "core/quiet_host.h"
#include "core/shell/program_folders.h"
#include "core/state/quillmark.h"
#include "core/text/supersize.h"
#include "core/text/text_reading.h"
#include "core/text/word_list.h"
#include "platform/text_codec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Processor time of this process (user + system), in seconds: on a shared
// machine it says more than the wall clock.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A vocabulary of pronounceable words and a table that draws them by rank with
// probability about 1/rank.
struct ZipfText {
    std::vector<QByteArray> words;
    std::vector<quint32> table;
    std::mt19937 random{12345};

    explicit ZipfText(int vocabulary)
    {
        const char* syllables[] = {"ka",  "lo", "mi",  "ren", "to", "sa", "vel", "dor", "pi", "an",
                                   "que", "lu", "mar", "ist", "en", "or", "tha", "wi",  "go", "ber"};
        std::uniform_int_distribution<int> pick(0, 19);
        std::uniform_int_distribution<int> length(1, 4);
        for (int i = 0; i < vocabulary; ++i) {
            QByteArray w;
            for (int n = length(random); n > 0; --n)
                w += syllables[pick(random)];
            if (i % 7 == 0)
                w[0] = char(std::toupper(w[0]));
            words.push_back(w);
        }
        double total = 0;
        for (int r = 1; r <= vocabulary; ++r)
            total += 1.0 / r;
        const size_t slotCount = 1 << 22;
        for (int r = 1; r <= vocabulary && table.size() < slotCount; ++r) {
            const size_t n = std::max<size_t>(1, size_t(std::llround(slotCount * (1.0 / r) / total)));
            table.insert(table.end(), n, quint32(r - 1));
        }
    }

    QByteArray line()
    {
        QByteArray l;
        std::uniform_int_distribution<size_t> slot(0, table.size() - 1);
        for (int i = 0; i < 12; ++i) {
            l += words[table[slot(random)]];
            l += (i % 5 == 4) ? ", " : " ";
        }
        l += "don't.\n";
        return l;
    }

    void write(const QString& path, qint64 bytes)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        QByteArray buffer;
        qint64 written = 0;
        while (written < bytes) {
            buffer += line();
            if (buffer.size() >= (4 << 20) || written + buffer.size() >= bytes) {
                f.write(buffer);
                written += buffer.size();
                buffer.clear();
            }
        }
    }
};

} // namespace

// ReadText of a generated text of `mb` megabytes: time and the peak memory.
int readOnly(qm::Quillmark& q, ZipfText& gen, const QString& file, qint64 mb)
{
    gen.write(file, mb * 1000000);
    const long before = peakMemoryMiB();
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpuSeconds();
    const bool ok = qm::ReadText(q, file);
    std::printf("ReadText: %lld MB, ok=%d, %lld lines, %d distinct words; wall %.2f s, processor %.2f s; peak memory "
                "%ld MiB (%.1f times the text; %ld MiB before reading)\n",
                (long long)mb, int(ok), (long long)q.SourceLines.size(), q.UniqueWordCount, t.elapsed() / 1000.0,
                cpuSeconds() - cpu0, peakMemoryMiB(), double(peakMemoryMiB()) * 1048576.0 / (mb * 1e6), before);
    return ok ? 0 : 1;
}

int main(int argc, char** argv)
{
    const BenchSandbox sandbox;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qm::QuietHost host(qm::PressedButton::Yes);
    qm::Quillmark q(host);
    q.folders = qm::ResolveProgramFolders();
    ZipfText gen(200000);
    if (argc > 2 && QByteArray(argv[1]) == "--read")
        return readOnly(q, gen, dir.filePath(QStringLiteral("read.txt")), QByteArray(argv[2]).toLongLong());
    const qint64 superMiB = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1024;

    {
        const QString file = dir.filePath(QStringLiteral("big.txt"));
        gen.write(file, superMiB << 20);
        const double mb = double(QFile(file).size()) / 1e6;
        const long before = peakMemoryMiB();
        q.SuperFile = file;
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuSeconds();
        const bool ok = qm::ProcessSuperFile(q);
        const double s = t.elapsed() / 1000.0;
        const double cpu = cpuSeconds() - cpu0;
        QFile out(qm::superOutputPath(file));
        out.open(QIODevice::ReadOnly);
        const qsizetype distinct = out.readAll().count('\n');
        std::printf("supersize: %.0f MB, ok=%d, %lld distinct words; wall %.2f s = %.1f MB/s, processor %.2f s = "
                    "%.1f MB/s; peak memory %ld MiB (before %ld MiB)\n",
                    mb, int(ok), (long long)distinct, s, mb / s, cpu, mb / cpu, peakMemoryMiB(), before);
        QFile::remove(file);
        QFile::remove(qm::superOutputPath(file));
    }
    {
        const QString file = dir.filePath(QStringLiteral("five.txt"));
        gen.write(file, 5000000);
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QStringList lines = qm::splitLines(qm::decodeText(f.readAll()).text);
        q.SourceLines = lines;
        q.OriginalLines = lines;
        q.LineCount = int(lines.size());
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuSeconds();
        qm::BuildWordList(q);
        std::printf("BuildWordList: 5 MB, %lld lines, %d distinct words; wall %.3f s, processor %.3f s\n",
                    (long long)lines.size(), q.UniqueWordCount, t.elapsed() / 1000.0, cpuSeconds() - cpu0);
    }
    {
        const QString file = dir.filePath(QStringLiteral("book.txt"));
        gen.write(file, 1000000);
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuSeconds();
        const bool ok = qm::ReadText(q, file);
        std::printf("ReadText: 1 MB book, ok=%d, %d distinct words; wall %.3f s, processor %.3f s\n", int(ok),
                    q.UniqueWordCount, t.elapsed() / 1000.0, cpuSeconds() - cpu0);
    }
    std::printf("peak memory of the whole run: %ld MiB\n", peakMemoryMiB());
    return 0;
}
