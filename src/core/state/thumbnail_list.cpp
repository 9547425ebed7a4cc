/*
 * Keeps a selected index and a scroll offset beside a list of files, reporting changes through
 * notifyChanged; a value set as text goes through select, so it runs onSelect too.
 */
#include "core/state/thumbnail_list.h"

#include <algorithm>

namespace qm {

ThumbnailList::ThumbnailList(ControlRegistry& owner, const char* name, QSize thumbSize)
    : Control(owner, name), m_thumbSize(thumbSize)
{
}

void ThumbnailList::setFiles(const QStringList& files)
{
    m_files = files;
    // The old index could lie past the end of the new list.
    m_selected = -1;
    m_scrollOffset = 0;
    notifyChanged();
}

void ThumbnailList::append(const QString& file)
{
    m_files.append(file);
    notifyChanged();
}

void ThumbnailList::select(int k)
{
    if (k < 0 || k >= count())
        return;
    m_selected = k;
    notifyChanged();
    if (onSelect)
        onSelect(this);
}

void ThumbnailList::setScrollOffset(int pixels)
{
    pixels = std::max(0, pixels);
    if (pixels == m_scrollOffset)
        return;
    m_scrollOffset = pixels;
    notifyChanged();
}

QString ThumbnailList::valueText() const
{
    return QString::number(m_selected);
}

bool ThumbnailList::setValueText(const QString& text)
{
    bool ok = false;
    const int k = text.trimmed().toInt(&ok);
    // With three files, "2" is accepted; "3", "-1" and "abc" leave the selection alone.
    if (!ok || k < 0 || k >= count())
        return false;
    select(k);
    return true;
}

} // namespace qm
