/*
 * Turns INI text into a preamble and a list of sections, each a list of lines, lets callers read
 * and change them, and turns them back into text. The typed readers and writers rest on readString
 * and writeString, which scan for the section and then look the key up in that section's hash. The
 * hash holds positions in the section's lines, so code that moves or removes lines must update it
 * or clear `indexed`. Const look-ups fill the hash too, so threads sharing one object need a lock
 * even for reading.
 */
#include "platform/ini_file.h"

#include "platform/atomic_save.h"
#include "platform/text_codec.h"

#include <QFile>

namespace qm {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    return fromText(decodeText(bytes).text);
}

IniFile IniFile::fromText(const QString& text)
{
    IniFile ini;
    Section* current = nullptr;
    for (const QString& rawLine : splitLines(text)) {
        const QString trimmed = rawLine.trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            if (close > 0) {
                ini.m_sections.push_back({trimmed.mid(1, close - 1).trimmed(), {}});
                // push_back may move the sections, so the pointer is taken anew after each one.
                current = &ini.m_sections.back();
                continue;
            }
        }
        Line line;
        line.raw = rawLine;
        const qsizetype eq = rawLine.indexOf(u'=');
        // The value keeps its leading blanks: "Font 1 = Arial" gives the key "Font 1" and the
        // value " Arial". A line starting with "=" gets no key and is kept only as raw text.
        if (eq > 0 && !trimmed.startsWith(u';')) {
            line.key = rawLine.left(eq).trimmed();
            line.value = rawLine.mid(eq + 1);
            if (line.value.size() > kMaxValueLength)
                line.value.truncate(kMaxValueLength);
        }
        (current ? current->lines : ini.m_preamble).push_back(std::move(line));
    }
    return ini;
}

bool IniFile::load(const QString& path, QString* error)
{
    *this = IniFile();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read \"%1\": %2").arg(path, f.errorString());
        return false;
    }
    *this = fromBytes(f.readAll());
    return true;
}

QByteArray IniFile::toBytes() const
{
    QStringList out;
    auto appendLine = [&out](const Line& l) {
        // writeString changes only `value`, so a key line is rebuilt from its parts and not from
        // `raw`; blanks around the key are not written back.
        out.append(l.key.isEmpty() ? l.raw : l.key + u'=' + l.value);
    };
    for (const Line& l : m_preamble)
        appendLine(l);
    for (const Section& s : m_sections) {
        out.append(u'[' + s.name + u']');
        for (const Line& l : s.lines)
            appendLine(l);
    }
    return encodeLines(out, TextEncoding::Utf8);
}

bool IniFile::save(const QString& path, QString* error) const
{
    return writeFileAtomically(path, toBytes(), error);
}

// Where a name occurs twice, the first section answers; sections() and toBytes still give both.
const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const Section& s : m_sections)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

// The result points into s.lines and holds only until a line is inserted or erased.
const IniFile::Line* IniFile::findLine(const Section& s, const QString& key)
{
    if (!s.indexed) {
        s.keyLines.clear();
        for (std::size_t i = 0; i < s.lines.size(); ++i) {
            if (s.lines[i].key.isEmpty())
                continue;
            const QString folded = s.lines[i].key.toCaseFolded();
            if (!s.keyLines.contains(folded))
                s.keyLines.insert(folded, i);
        }
        s.indexed = true;
    }
    const auto found = s.keyLines.constFind(key.toCaseFolded());
    return found == s.keyLines.cend() ? nullptr : &s.lines[*found];
}

bool IniFile::hasSection(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    return s && findLine(*s, key);
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section& s : m_sections)
        names.append(s.name);
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList names;
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty())
                names.append(l.key);
    return names;
}

// A key present with nothing after "=" gives an empty string, not `def`.
QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const Section* s = findSection(section);
    if (!s)
        return def;
    const Line* l = findLine(*s, key);
    return l ? l->value : def;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    bool ok = false;
    // A missing key reads as an empty string, which toInt rejects like text or a number outside
    // int's range, so each of these gives `def`.
    const int v = readString(section, key).trimmed().toInt(&ok);
    return ok ? v : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    // With `def` passed as 1 or 0, "2" gives true and "yes" gives `def`.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Section* s = findSection(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    if (const Line* found = findLine(*s, key)) {
        // Key and position stay as they were, so the hash remains right.
        const_cast<Line*>(found)->value = value;
        return;
    }
    // New keys go after the section's last key, before trailing blank lines;
    // only those blank lines move, so the other keys keep their lines.
    auto pos = s->lines.end();
    while (pos != s->lines.begin() && std::prev(pos)->key.isEmpty() && std::prev(pos)->raw.trimmed().isEmpty())
        --pos;
    // Taken before the insert, which invalidates `pos`. For the lines "a=1", "", "" it is 1, and
    // the blanks move to 2 and 3.
    const std::size_t line = static_cast<std::size_t>(pos - s->lines.begin());
    s->lines.insert(pos, Line{key, value, {}});
    if (s->indexed)
        s->keyLines.insert(key.toCaseFolded(), line);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return;
    // Duplicates go as well, or the next one would take the deleted key's place.
    std::erase_if(s->lines, [&](const Line& l) { return !l.key.isEmpty() && sameName(l.key, key); });
    s->indexed = false;
}

} // namespace qm
