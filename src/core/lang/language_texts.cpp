/*
 * Turns a language file into numbered texts that the getters then serve from memory. load fills
 * the slots through kSlotRanges, then the hints, dialog texts, named captions and problem texts,
 * and pads the listed slots at the end. The section getters find their slot through the same
 * ranges, so filling and lookup agree on the numbers. Before the first load the getters give empty
 * texts, except problems, which falls back to English.
 */
#include "core/lang/language_texts.h"

#include "core/lang/language_file.h"
#include "platform/ini_file.h"

namespace qm {

namespace {

// A run of keys, both ends included, that lands on consecutive slots from firstSlot. A section may
// have several runs, as "interface" and "messages" do.
struct SlotRange {
    const char* section;
    int firstKey;
    int lastKey;
    int firstSlot;
};

// The order in which the slots are filled from the file.
constexpr SlotRange kSlotRanges[] = {
    {"interface", 1, 99, 1},     {"messages", 1, 30, 100},    {"temporary", 1, 30, 130},
    {"educational", 1, 30, 160}, {"printer", 1, 10, 190},     {"interface", 100, 249, 200},
    {"messages", 31, 51, 350},
};

// Slots whose captions start with a blank, as the design captions of check
// boxes, radio buttons and group boxes do.
constexpr int kBlankInFront[] = {2,   3,   4,   5,   6,   16,  60,  61,  64,  65,  66,  67,  82,  87,
                                 88,  90,  91,  93,  99,  177, 215, 217, 218, 219, 220, 224, 228, 229,
                                 231, 233, 234, 235, 236, 237, 238, 254, 255, 257, 258, 259, 260, 268,
                                 269, 270, 271, 272, 273, 275, 276, 290, 292, 312, 314, 340, 343, 344};
// Slots that get a blank in front and one behind (applied after the first list).
constexpr int kBlankAround[] = {16, 17, 18, 20, 23, 54, 56, 57, 58, 83, 84, 89, 244, 336};

// The English texts of the section "problems", for language files without it.
const char* const kProblemDefaults[LanguageTexts::kProblemCount] = {
    "The web page is larger than %1, more than Quillmark reads.",
    "Quillmark reads web pages only from addresses that begin with http:// or https://.",
    "The file \"%1\" is not a Quillmark project; it was not applied.",
};

} // namespace

// Messages 31 gives 350 + (31 - 31) = 350, while messages 30 belongs to the earlier run and gives
// 129. The result 0 for an unknown key is a number slot() answers with an empty text.
int LanguageTexts::slotOf(const QString& section, int key)
{
    for (const SlotRange& r : kSlotRanges)
        if (section.compare(QLatin1String(r.section), Qt::CaseInsensitive) == 0 && key >= r.firstKey
            && key <= r.lastKey)
            return r.firstSlot + (key - r.firstKey);
    return 0;
}

void LanguageTexts::load(const IniFile& file)
{
    for (QString& s : m_slots)
        s.clear();
    for (const SlotRange& r : kSlotRanges) {
        const QString section = QLatin1String(r.section);
        for (int key = r.firstKey; key <= r.lastKey; ++key)
            m_slots[static_cast<size_t>(r.firstSlot + key - r.firstKey)] =
                file.readString(section, QString::number(key));
    }
    for (int k = 1; k <= kHintCount; ++k)
        m_hints[static_cast<size_t>(k)] = file.readString(QStringLiteral("hints"), QString::number(k));
    // temporary() reads the slot table, so this copy has to come after the slots are filled.
    for (int k = 1; k <= kDialogTextCount; ++k)
        m_dialogTexts[static_cast<size_t>(k)] = temporary(k);
    // The other tables are overwritten key by key; without this, names found only in the previous
    // language would survive.
    m_named.clear();
    const QString captions = QLatin1String(kCaptionsSection);
    for (const QString& key : file.keys(captions))
        m_named.insert(key, file.readString(captions, key));
    for (int k = 1; k <= kProblemCount; ++k)
        m_problems[static_cast<size_t>(k)] = file.readString(QStringLiteral("problems"), QString::number(k));
    // Padding relies on the slots having just been refilled, otherwise blanks would pile up with
    // each load. A padded slot whose key is missing holds a blank and is not empty.
    for (int s : kBlankInFront)
        m_slots[static_cast<size_t>(s)].prepend(u' ');
    // Slot 16 is in both lists and ends with two blanks in front and one behind; slot 17 gets one
    // on each side.
    for (int s : kBlankAround)
        m_slots[static_cast<size_t>(s)] = u' ' + m_slots[static_cast<size_t>(s)] + u' ';
}

QString LanguageTexts::slot(int n) const
{
    return (n >= 1 && n <= kSlotCount) ? m_slots[static_cast<size_t>(n)] : QString();
}

QString LanguageTexts::hint(int key) const
{
    return (key >= 1 && key <= kHintCount) ? m_hints[static_cast<size_t>(key)] : QString();
}

QString LanguageTexts::problems(int key) const
{
    if (key < 1 || key > kProblemCount)
        return QString();
    // Keys count from 1 but the defaults from 0, hence key - 1 in the fallback.
    const QString& text = m_problems[static_cast<size_t>(key)];
    return text.isEmpty() ? QString::fromUtf8(kProblemDefaults[key - 1]) : text;
}

QString LanguageTexts::dialogText(int key) const
{
    return (key >= 1 && key <= kDialogTextCount) ? m_dialogTexts[static_cast<size_t>(key)] : QString();
}

} // namespace qm
