/*
 * Changes and compares strings one UTF-16 unit at a time, folding only ASCII letters, so the
 * length never changes.
 */
#include "platform/ascii_case.h"

namespace qm {

QString asciiLower(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = asciiLowerChar(c);
    return out;
}

QString asciiUpper(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = asciiUpperChar(c);
    return out;
}

int asciiCompareIgnoreCase(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Lower case decides the order: "A_" comes before "AB", since '_' is 95 and 'b' is 98.
        const char16_t x = asciiLowerChar(a[i]).unicode();
        const char16_t y = asciiLowerChar(b[i]).unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // After an equal common part the shorter string comes first.
    return a.size() < b.size() ? -1 : 1;
}

bool asciiEqualsIgnoreCase(const QString& a, const QString& b)
{
    return a.size() == b.size() && asciiCompareIgnoreCase(a, b) == 0;
}

} // namespace qm
