#pragma once

// The program's small built windows: the about window and the start-up notice.

#include "core/shell/program_version.h"

#include <QDialog>
#include <QString>

class QCheckBox;

namespace qm {


// The about window's version text from a four-part version number: "v", the
// first part, ".", the second, " build ", the fourth ("5.0.0.146" gives
// "v5.0 build 146"). Missing parts count as 0.
QString VersionText(const QString& fourPartVersion);

// The about window: a 400 x 90 picture with the program's name and version and
// the maker's notice; a click closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The start-up notice: two lines, a check box "do not show again" and an OK
// button. `onChecked` gets every new state of the check box.
class StartupNotice : public QDialog {
    Q_OBJECT
public:
    StartupNotice(const QString& line1, const QString& line2, const QString& checkText, const QString& okText,
                  QWidget* parent = nullptr);
    QCheckBox* checkBox() const { return m_check; }

private:
    QCheckBox* m_check;
};

} // namespace qm

class QListWidget;

namespace qm {

// The skin selection: the skins in a plain list (a click picks the entry under
// the pointer, a double click picks it and closes), with OK and Cancel.
class SkinDialog : public QDialog {
    Q_OBJECT
public:
    SkinDialog(const QString& title, const QStringList& skins, int current, const QString& okText,
               const QString& cancelText, QWidget* parent = nullptr);
    int chosenIndex() const;
    QListWidget* list() const { return m_list; }

private:
    QListWidget* m_list;
};

} // namespace qm
