#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qm::cli {

// The arguments of one command, taken option by option. Whatever is left at
// the end is either positional or an unknown option (an error).
class Arguments {
public:
    explicit Arguments(QStringList args) : m_args(std::move(args)) {}

    // True when the flag was given (and removes it).
    bool takeFlag(const QString& flag);
    // The value of "--name VALUE" or "--name=VALUE"; the last one wins. Sets
    // *missing when the option was given without a value.
    std::optional<QString> takeValue(const QString& option, bool* missing = nullptr);
    // Every value of a repeatable option, in the order given.
    QStringList takeValues(const QString& option, bool* missing = nullptr);
    // Remaining arguments that do not start with "--".
    QStringList positional() const;
    // Remaining arguments that look like options: unknown ones.
    QStringList unknownOptions() const;

private:
    QStringList m_args;
};

} // namespace qm::cli
