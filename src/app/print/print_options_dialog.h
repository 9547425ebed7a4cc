#pragma once

// The print options dialog ("Print options"): a preview of the picture on an
// outline of the paper, the orientation, centring, page fill, scale and the
// number of sheets of a poster. OK asks the system print dialog for the printer
// and prints the picture (PrintBmp); OK and Cancel both hide the dialog. It is
// made with the main window, hidden, and stays on top of it without blocking it.

#include "core/output/print_layout.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace qm {

class ControlBinder;
class PageOutline;
class Quillmark;
class WidgetCaptions;

class PrintOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // `captions` gives the texts that the numbered language texts do not carry.
    PrintOptionsDialog(Quillmark& q, ControlBinder& binder, const WidgetCaptions& captions, QWidget* parent);

    // PrintPicture: the captions and hints of the current language, the dialog
    // shown, and FormInitiate with a copy of the viewer's picture.
    void printPicture();
    // FormInitiate: the preview of `picture`, the scale at 100 %, one sheet.
    void formInitiate(const QImage& picture);
    // The choices as PrintBmp takes them.
    PrintOptions options() const;

    // Asks for the printer before printing; true to print. The default shows
    // the system print dialog; tests put their own answer here.
    std::function<bool(QPrinter& printer)> askPrinter;

    PageOutline* outline() const { return m_outline; }

private:
    void applyLanguage();
    void changeOrientation();
    void setPageFill();
    void scaleChange();
    void centerImage();
    void setNrOfPages();
    // MakeChoice: OK prints, then both hide the dialog.
    void makeChoice(bool print);
    void printBmp();

    Quillmark& m_q;
    const WidgetCaptions& m_captions;
    QImage m_picture;
    PageOutline* m_outline;
    QRadioButton* m_landscape;
    QRadioButton* m_portrait;
    QCheckBox* m_center;
    QCheckBox* m_fill;
    QLabel* m_scaleLabel;
    QSlider* m_scale;
    QLabel* m_scaleValue;
    QLabel* m_pagesLabel;
    QSpinBox* m_pages;
    QLabel* m_sheets;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace qm
