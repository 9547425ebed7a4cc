#pragma once

// A benchmark runs without a display and keeps every folder the program writes
// to inside one temporary folder, removed when the benchmark ends. Make it
// before the application object.

#include <QTemporaryDir>

class BenchSandbox {
public:
    BenchSandbox()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QUILLMARK_DATA", (m_dir.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("QUILLMARK_DOCUMENTS", (m_dir.path() + QStringLiteral("/docs")).toLocal8Bit());
        qputenv("QUILLMARK_WORK", (m_dir.path() + QStringLiteral("/work")).toLocal8Bit());
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
