// Feeds arbitrary bytes to the project reader as the content of a project file
// and applies it to a started program state, as "Load project" does. Afterwards
// every slider, number field and list must stand within its range, whatever the
// file held.

#include "core/project/project_file.h"
#include "core/quiet_host.h"
#include "core/shell/startup.h"
#include "core/state/quillmark.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr size_t kMaxInput = 64 * 1024;

struct Program {
    QTemporaryDir folder;
    qm::QuietHost host{qm::PressedButton::No, false};
    std::unique_ptr<qm::Quillmark> q;
};

Program* program = nullptr;

void fail(const qm::Control& c, const char* what)
{
    std::fprintf(stderr, "%s %s out of range\n", qPrintable(c.name()), what);
    std::abort();
}

void checkRanges(const qm::Quillmark& q)
{
    for (const qm::Control* c : q.allControls()) {
        if (auto* slider = dynamic_cast<const qm::Slider*>(c)) {
            if (slider->position() < slider->min() || slider->position() > std::max(slider->min(), slider->max()))
                fail(*c, "slider");
        } else if (auto* number = dynamic_cast<const qm::NumberField*>(c)) {
            if (number->value() < number->min() || number->value() > number->max())
                fail(*c, "number field");
        } else if (auto* combo = dynamic_cast<const qm::ComboBox*>(c)) {
            if (combo->itemIndex() < -1 || combo->itemIndex() >= std::max(combo->count(), 1))
                fail(*c, "list entry");
        } else if (auto* hsv = dynamic_cast<const qm::HsvBox*>(c)) {
            if (hsv->hue() < 0 || hsv->hue() > 359 || hsv->saturation() < 0 || hsv->saturation() > 99 ||
                hsv->value() < 0 || hsv->value() > 99)
                fail(*c, "hsv box");
        }
    }
    if (q.CellSize < 1 || q.BaseFontSize <= 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    program = new Program;
    const QString root = program->folder.path();
    qputenv("QUILLMARK_DATA", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("QUILLMARK_DOCUMENTS", (root + QStringLiteral("/docs")).toLocal8Bit());
    qputenv("QUILLMARK_WORK", (root + QStringLiteral("/work")).toLocal8Bit());
    program->q = std::make_unique<qm::Quillmark>(program->host);
    program->q->rng.fixSeed(1);
    QString error;
    if (!qm::StartCore(*program->q, &error)) {
        std::fprintf(stderr, "cannot start: %s\n", qPrintable(error));
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    qm::Quillmark& q = *program->q;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Each project meets the state the last one left, as projects loaded one
    // after another do.
    qm::ApplyProject(q, qm::IniFile::fromBytes(bytes));
    checkRanges(q);
    return 0;
}
