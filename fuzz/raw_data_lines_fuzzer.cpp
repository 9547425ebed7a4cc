// Feeds arbitrary bytes, as the deciphered plain text of a raw data file, to the
// line parser; a valid result must hold whole words that write back to lines
// the parser reads again to the same words.

#include "core/project/raw_data_format.h"
#include "platform/text_codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t kMaxInput = 64 * 1024;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameWord(const qm::TPlaced& a, const qm::TPlaced& b)
{
    return a.X == b.X && a.Y == b.Y && a.Color == b.Color && a.Text == b.Text && a.Count == b.Count &&
           a.FontIndex == b.FontIndex && a.FontSize == b.FontSize;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = qm::splitLines(qm::decodeText(bytes).text);
    for (const QString& line : lines)
        qm::SplitQuotedFields(line);
    const qm::RawDataContent content = qm::ParseRawDataLines(lines);
    if (!content.valid)
        return 0;
    check(!content.words.empty());
    check(content.words.size() == static_cast<size_t>(lines.size() - 2));
    check(content.background <= 0xFFFFFFu);
    const int count = static_cast<int>(content.words.size()) - 1;
    for (int i = 1; i <= count; ++i)
        check(content.words[static_cast<size_t>(i)].Color <= 0xFFFFFFu);

    // What the parser accepted writes back to lines it reads to the same words.
    const QStringList written =
        qm::RawDataLines(content.background, content.width.value_or(0), content.height.value_or(0), content.words,
                         count, [](int) { return QStringLiteral("Font"); });
    const qm::RawDataContent again = qm::ParseRawDataLines(written);
    check(again.valid);
    check(again.words.size() == content.words.size());
    for (int i = 1; i <= count; ++i)
        check(sameWord(again.words[static_cast<size_t>(i)], content.words[static_cast<size_t>(i)]));
    return 0;
}
