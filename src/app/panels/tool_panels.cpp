#include "app/panels/tool_panels.h"

#include "app/binding/control_binder.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qm {

ToolPanelInfo toolPanelInfo(ToolPanel panel)
{
    switch (panel) {
    case ToolPanel::Shape: return {"ShapeBtn", "DockShape", {298, 376}};
    case ToolPanel::Colours: return {"ColorBtn", "DockColor", {298, 530}};
    case ToolPanel::Picture: return {"PictureBtn", "DockPict", {298, 393}};
    case ToolPanel::Video: return {"VideoBtn", "DockVid", {298, 523}};
    case ToolPanel::Extra: return {"ExtraBtn", "DockXtra", {298, 507}};
    case ToolPanel::Bended: return {"BendBtn", "DockBend", {298, 489}};
    case ToolPanel::Supersize: return {"SuperBtn", "DockSuper", {348, 444}};
    case ToolPanel::Preferences: return {"PrefsBtn", "PrefPanel", {257, 269}};
    }
    return {"", "", {298, 376}};
}

namespace {

// Stands in for a panel whose widgets are not built yet.
QWidget* emptyPanel(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(new QLabel(QString::fromLatin1(name), w));
    layout->addStretch();
    return w;
}

} // namespace

QWidget* createToolPanel(ToolPanel panel, Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    (void)q;
    (void)binder;
    return emptyPanel(toolPanelInfo(panel).panel, parent);
}

QWidget* createTextPage(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    (void)q;
    (void)binder;
    return emptyPanel("TabTekst", parent);
}

} // namespace qm
