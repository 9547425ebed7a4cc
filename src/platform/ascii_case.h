#pragma once

#include <QString>

namespace qm {

// Case rules of the program: only the ASCII letters A-Z and a-z change case;
// accented and other letters keep theirs.
QString asciiLower(const QString& s);
QString asciiUpper(const QString& s);
bool asciiEqualsIgnoreCase(const QString& a, const QString& b);
// Three-way comparison after ASCII lower-casing, by UTF-16 code units.
int asciiCompareIgnoreCase(const QString& a, const QString& b);

inline QChar asciiLowerChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

inline QChar asciiUpperChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 32)) : c;
}

} // namespace qm
