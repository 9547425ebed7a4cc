#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace qm {

class IniFile;

// The texts of the current language: 370 caption and message slots, 200 hints
// and the dialog texts, read from a language file (an INI file with the sections
// "interface", "messages", "temporary", "educational", "printer" and "hints").
//
// Slot layout: interface 1-99 -> slots 1-99, messages 1-30 -> 100-129,
// temporary 1-30 -> 130-159, educational 1-30 -> 160-189, printer 1-10 ->
// 190-199, interface 100-249 -> 200-349, messages 31-51 -> 350-370.
class LanguageTexts {
public:
    static constexpr int kSlotCount = 370;
    static constexpr int kHintCount = 200;
    static constexpr int kDialogTextCount = 25;

    // Fills every slot from the file (a missing key gives an empty text), copies
    // temporary 1-25 into the dialog texts and adds the blanks of the two pad lists.
    void load(const IniFile& file);

    // Slot number of a section's key, 0 when the key is outside the table.
    static int slotOf(const QString& section, int key);

    QString slot(int n) const;
    QString interface(int key) const { return slot(slotOf(QStringLiteral("interface"), key)); }
    QString messages(int key) const { return slot(slotOf(QStringLiteral("messages"), key)); }
    QString temporary(int key) const { return slot(slotOf(QStringLiteral("temporary"), key)); }
    QString educational(int key) const { return slot(slotOf(QStringLiteral("educational"), key)); }
    QString printer(int key) const { return slot(slotOf(QStringLiteral("printer"), key)); }
    QString hint(int key) const;
    QString dialogText(int key) const;
    // A text of the section "captions" that the core shows itself (a message or
    // a dialog's title), under its key; empty when the language has none.
    QString named(const QString& key) const { return m_named.value(key); }

    // The section "problems": messages that name what went wrong (a web page
    // larger than the program reads, a file that is no project). Kept apart
    // from the slot table; a language file from before a key existed gives the
    // English text, so no message ever shows empty.
    static constexpr int kProblemCount = 3;
    QString problems(int key) const;

private:
    std::array<QString, kSlotCount + 1> m_slots;
    std::array<QString, kProblemCount + 1> m_problems;
    std::array<QString, kHintCount + 1> m_hints;
    std::array<QString, kDialogTextCount + 1> m_dialogTexts;
    QHash<QString, QString> m_named;
};

} // namespace qm
