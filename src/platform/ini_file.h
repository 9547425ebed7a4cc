#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace qm {

// An INI file as the program's settings, project and language files use it:
// "[Section]" lines and "key=value" lines. Look-ups ignore the case of section
// and key names, as the Windows INI functions do; the first of duplicate keys
// wins. Writing keeps the order of sections and keys, every other line of the
// file, keys with blanks ("Font 1"), and writes CR LF line ends. Values are read
// as written after the "=", up to 2047 characters.
class IniFile {
public:
    static constexpr int kMaxValueLength = 2047;

    IniFile() = default;
    static IniFile fromBytes(const QByteArray& bytes);
    static IniFile fromText(const QString& text);

    // Reads a file. A missing or unreadable file leaves the object empty and
    // returns false with the reason in *error.
    bool load(const QString& path, QString* error = nullptr);
    // Writes to a temporary file beside `path` and renames it over `path`
    // only when complete, so a failed write never damages the old file.
    bool save(const QString& path, QString* error = nullptr) const;
    QByteArray toBytes() const;

    bool hasSection(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    // A value that is not a whole number (after trimming blanks) gives `def`.
    int readInteger(const QString& section, const QString& key, int def = 0) const;
    // True for any non-zero whole number.
    bool readBool(const QString& section, const QString& key, bool def = false) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void deleteKey(const QString& section, const QString& key);

private:
    struct Line {
        QString key; // empty for lines that are not key=value lines
        QString value;
        QString raw; // the line as read, for comments and blank lines
    };
    struct Section {
        QString name;
        std::vector<Line> lines;
        // The line of each key (case-folded; the first of duplicates), made at
        // the first look-up, so that reading every key of a long section costs
        // its length, not its length squared.
        mutable QHash<QString, std::size_t> keyLines;
        mutable bool indexed = false;
    };

    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    static const Line* findLine(const Section& s, const QString& key);

    std::vector<Line> m_preamble; // lines before the first section
    std::vector<Section> m_sections;
};

} // namespace qm
