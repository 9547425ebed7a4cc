// Feeds arbitrary bytes to the INI reader, then checks what the program relies
// on: every key found can be read in each type, what is written reads back, and
// a file written from the parsed content parses to the same sections and values.

#include "platform/ini_file.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr size_t kMaxInput = 256 * 1024;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Every section, key and value of `a` is found with the same value in `b`.
void checkSameContent(const qm::IniFile& a, const qm::IniFile& b)
{
    for (const QString& section : a.sections()) {
        check(b.hasSection(section));
        for (const QString& key : a.keys(section)) {
            check(b.hasKey(section, key));
            check(a.readString(section, key) == b.readString(section, key));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    qm::IniFile ini = qm::IniFile::fromBytes(bytes);
    for (const QString& section : ini.sections()) {
        check(ini.hasSection(section));
        for (const QString& key : ini.keys(section)) {
            const QString value = ini.readString(section, key);
            check(value.size() <= qm::IniFile::kMaxValueLength);
            ini.readInteger(section, key, 7);
            ini.readBool(section, key, true);
        }
    }

    const qm::IniFile again = qm::IniFile::fromBytes(ini.toBytes());
    checkSameContent(ini, again);

    // A written key reads back, and survives a write and read of the whole file.
    ini.writeString(QStringLiteral("Fuzz"), QStringLiteral("Key 1"), QStringLiteral("value=with=signs"));
    ini.writeInteger(QStringLiteral("Settings"), QStringLiteral("Starts"), -42);
    check(ini.readString(QStringLiteral("Fuzz"), QStringLiteral("Key 1")) == QStringLiteral("value=with=signs"));
    check(ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Starts")) == -42);
    const qm::IniFile written = qm::IniFile::fromBytes(ini.toBytes());
    check(written.readString(QStringLiteral("Fuzz"), QStringLiteral("Key 1")) == QStringLiteral("value=with=signs"));
    check(written.readInteger(QStringLiteral("Settings"), QStringLiteral("Starts")) == -42);
    ini.deleteKey(QStringLiteral("Fuzz"), QStringLiteral("Key 1"));
    check(!ini.hasKey(QStringLiteral("Fuzz"), QStringLiteral("Key 1")));
    return 0;
}
