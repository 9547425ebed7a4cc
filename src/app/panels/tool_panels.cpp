/*
 * Maps a ToolPanel value to its fixed data and to the builder that makes it. toolPanelInfo gives
 * two names and a width and height without creating anything, createToolPanel returns a new bound
 * widget, and isEduPanel picks out the Edu panels. The two switches have to stay in step: a new
 * panel needs a case in each.
 */
#include "app/panels/tool_panels.h"

#include "app/panels/panel_builders.h"

namespace qm {

ToolPanelInfo toolPanelInfo(ToolPanel panel)
{
    // The second name is the object name the builder sets, for example DockXtra in
    // buildExtraPanel; change both together, or a search by this name finds nothing.
    switch (panel) {
    case ToolPanel::Shape:
        // Taller than the other settings of the shape needed: the group
        // "Fill the shape" sits below them.
        return {"ShapeBtn", "DockShape", {298, 456}};
    case ToolPanel::Colours:
        return {"ColorBtn", "DockColor", {298, 530}};
    case ToolPanel::Picture:
        return {"PictureBtn", "DockPict", {298, 393}};
    case ToolPanel::Video:
        return {"VideoBtn", "DockVid", {298, 523}};
    case ToolPanel::Extra:
        return {"ExtraBtn", "DockXtra", {298, 507}};
    case ToolPanel::Bended:
        return {"BendBtn", "DockBend", {298, 489}};
    case ToolPanel::Supersize:
        return {"SuperBtn", "DockSuper", {348, 444}};
    case ToolPanel::Preferences:
        return {"PrefsBtn", "PrefPanel", {257, 269}};
    case ToolPanel::EduShape:
        return {"ShapeEduBtn", "DockEduShape", {298, 211}};
    case ToolPanel::EduColour:
        return {"ColorEduBtn", "DockEduColor", {298, 307}};
    case ToolPanel::EduText:
        return {"TextEduBtn", "DockEduText", {298, 532}};
    }
    // Reached just for a value without a case above, so a caller can tell it by the empty names.
    return {"", "", {298, 376}};
}

bool isEduPanel(ToolPanel panel)
{
    return panel == ToolPanel::EduShape || panel == ToolPanel::EduColour || panel == ToolPanel::EduText;
}

QWidget* createToolPanel(ToolPanel panel, Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    switch (panel) {
    case ToolPanel::Shape:
        return buildShapePanel(q, binder, parent);
    case ToolPanel::Colours:
        return buildColourPanel(q, binder, parent);
    case ToolPanel::Picture:
        return buildPicturePanel(q, binder, parent);
    case ToolPanel::Video:
        return buildVideoPanel(q, binder, parent);
    case ToolPanel::Extra:
        return buildExtraPanel(q, binder, parent);
    case ToolPanel::Bended:
        return buildBendPanel(q, binder, parent);
    case ToolPanel::Supersize:
        return buildSupersizePanel(q, binder, parent);
    case ToolPanel::Preferences:
        return buildPreferencesPanel(q, binder, parent);
    case ToolPanel::EduShape:
        return buildEduShapePanel(q, binder, parent);
    case ToolPanel::EduColour:
        return buildEduColourPanel(q, binder, parent);
    case ToolPanel::EduText:
        return buildEduTextPanel(q, binder, parent);
    }
    // A value without a case gets the preferences panel and not a null pointer, so the caller has
    // a widget to show in that case too.
    return buildPreferencesPanel(q, binder, parent);
}

} // namespace qm
