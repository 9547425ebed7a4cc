/*
 * Takes options out of a command's argument list one by one: each take call removes what it
 * matched, and the two listing methods split what is left by a leading "--". A command must
 * therefore take every option it knows before it asks for positional arguments or unknown options.
 * Asked earlier, a known option would be reported as unknown and its value as a positional
 * argument.
 */
#include "cli/arguments.h"

namespace qm::cli {

bool Arguments::takeFlag(const QString& flag)
{
    const bool found = m_args.removeAll(flag) > 0;
    return found;
}

QStringList Arguments::takeValues(const QString& option, bool* missing)
{
    QStringList values;
    const QString withEquals = option + u'=';
    // The index moves on only past an argument that stays; after a removal the next one already
    // sits at i.
    for (qsizetype i = 0; i < m_args.size();) {
        // This refers into the list, so it must not be used once an entry is removed.
        const QString& a = m_args[i];
        if (a == option) {
            if (i + 1 < m_args.size()) {
                values.append(m_args[i + 1]);
                m_args.remove(i, 2);
            } else {
                if (missing)
                    *missing = true;
                m_args.remove(i);
            }
            continue;
        }
        if (a.startsWith(withEquals)) {
            // "--name=" gives an empty value and does not count as missing.
            values.append(a.mid(withEquals.size()));
            m_args.remove(i);
            continue;
        }
        ++i;
    }
    return values;
}

std::optional<QString> Arguments::takeValue(const QString& option, bool* missing)
{
    const QStringList values = takeValues(option, missing);
    if (values.isEmpty())
        return std::nullopt;
    return values.last();
}

QStringList Arguments::positional() const
{
    QStringList out;
    for (const QString& a : m_args)
        if (!a.startsWith(QLatin1String("--")))
            out.append(a);
    return out;
}

QStringList Arguments::unknownOptions() const
{
    QStringList out;
    for (const QString& a : m_args)
        if (a.startsWith(QLatin1String("--")))
            out.append(a);
    return out;
}

} // namespace qm::cli
