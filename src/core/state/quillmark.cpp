#include "core/state/quillmark.h"

#include "core/state/handlers.h"

namespace qm {

Quillmark::Quillmark(UiHost& host) : m_host(host)
{
    rng.seedFromClock();
    // The status bar fields are shown by whatever face hosts the core.
    setObserver([this](Control& c) {
        if (c.name().endsWith(QLatin1String("Panel")))
            if (auto* label = dynamic_cast<Label*>(&c))
                m_host.statusChanged(label->name(), label->text());
    });
    bindHandlers(*this);
}

} // namespace qm
