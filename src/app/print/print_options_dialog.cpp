/*
 * Lets the user choose how a picture goes on paper, previews the result and prints it.
 * printPicture passes a 32-bit copy of the viewer's picture to formInitiate, which resets the
 * scale and the page count. The controls themselves hold the choices: options() reads them for the
 * preview on the outline and again for printBmp, so both work from the same values. OK reaches
 * printBmp through makeChoice, and askPrinter decides whether printing goes ahead. The dialog is
 * hidden, not destroyed, so orientation, centring and page fill carry over to the next showing.
 */
#include "app/print/print_options_dialog.h"

#include "app/binding/control_binder.h"
#include "app/print/page_outline.h"
#include "app/window/widget_captions.h"
#include "core/lang/dialog_captions.h"
#include "core/output/print_job.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qm {

namespace {

// The client area of the dialog in design pixels; more where a language's texts need it.
constexpr QSize kClientSize(465, 289);
// The scale runs from 10 % to 100 % of the size that fills the paper.
constexpr int kMinScalePercent = 10;
constexpr int kMaxScalePercent = 100;
// Pages along one side of the poster, not sheets in all: 16 gives 16 * 16 = 256 sheets.
constexpr int kMaxPages = 16;

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

bool showPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// The controls get their starting values before the signals are connected, so no handler runs on a
// half-built dialog. The two calls at the end then fill the labels and the preview. `q` and
// `captions` are kept as references and have to outlive the dialog.
PrintOptionsDialog::PrintOptionsDialog(Quillmark& q, ControlBinder& binder, const WidgetCaptions& captions,
                                       QWidget* parent)
    : QDialog(parent), m_q(q), m_captions(captions)
{
    setObjectName(QStringLiteral("Form2"));
    setModal(false);
    m_outline = named(new PageOutline(this), "PageOutline");
    m_landscape = named(new QRadioButton(this), "Orient1");
    m_portrait = named(new QRadioButton(this), "Orient2");
    m_landscape->setChecked(true);
    m_center = named(new QCheckBox(this), "CenterBox");
    m_fill = named(new QCheckBox(this), "FillBox");
    m_fill->setChecked(true);
    m_scaleLabel = named(new QLabel(this), "Label2");
    m_scale = named(new QSlider(Qt::Horizontal, this), "ScaleBar");
    m_scale->setRange(kMinScalePercent, kMaxScalePercent);
    m_scale->setValue(kMaxScalePercent);
    m_scaleValue = named(new QLabel(this), "Label3");
    m_scaleValue->setMinimumWidth(m_scaleValue->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    m_scaleValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pagesLabel = named(new QLabel(this), "Label4");
    m_pages = named(new QSpinBox(this), "DivsUD");
    m_pages->setRange(1, kMaxPages);
    m_sheets = named(new QLabel(this), "Label5");
    m_ok = named(new QPushButton(this), "OKBtn");
    m_cancel = named(new QPushButton(this), "CancelBtn");
    m_ok->setDefault(true);

    auto* controls = new QVBoxLayout;
    controls->addWidget(m_landscape);
    controls->addWidget(m_portrait);
    controls->addSpacing(6);
    controls->addWidget(m_center);
    controls->addWidget(m_fill);
    controls->addSpacing(6);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(m_scaleLabel);
    scaleRow->addStretch(1);
    scaleRow->addWidget(m_scaleValue);
    controls->addLayout(scaleRow);
    controls->addWidget(m_scale);
    controls->addSpacing(6);
    auto* pagesRow = new QHBoxLayout;
    pagesRow->addWidget(m_pagesLabel);
    pagesRow->addWidget(m_pages);
    pagesRow->addWidget(m_sheets, 1);
    controls->addLayout(pagesRow);
    controls->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    controls->addLayout(buttons);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    row->addWidget(m_outline, 0, Qt::AlignTop);
    row->addLayout(controls, 1);
    // Takes the larger size in each direction: a hint of 500 x 250 gives 500 x 289. The texts are
    // still empty here, so applyLanguage measures again.
    resize(kClientSize.expandedTo(sizeHint()));

    // A switch toggles both radio buttons, one off and one on; testing `on` makes that a single
    // change.
    connect(m_landscape, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            changeOrientation();
    });
    connect(m_portrait, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            changeOrientation();
    });
    connect(m_center, &QCheckBox::toggled, this, [this] { centerImage(); });
    connect(m_fill, &QCheckBox::toggled, this, [this] { setPageFill(); });
    connect(m_scale, &QSlider::valueChanged, this, [this] { scaleChange(); });
    connect(m_pages, &QSpinBox::valueChanged, this, [this] { setNrOfPages(); });
    connect(m_ok, &QPushButton::clicked, this, [this] { makeChoice(true); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { makeChoice(false); });
    connect(this, &QDialog::rejected, this, [this] { hide(); });

    askPrinter = [this](QPrinter& printer) { return showPrintDialog(printer, this); };
    // Its texts now (it is made hidden) and at every language change.
    applyLanguage();
    binder.onChange(q.SizeEngineBox, this, [this] { applyLanguage(); });
    setNrOfPages();
    changeOrientation();
}

void PrintOptionsDialog::applyLanguage()
{
    const PrintOptionsCaptions c = ApplyDialogCaptions(m_q.lang).printOptions;
    const PrintOptionsHints h = ApplyDialogHints(m_q.lang);
    setWindowTitle(c.Form2.trimmed());
    m_landscape->setText(widgetCaption(c.Orient1));
    m_portrait->setText(widgetCaption(c.Orient2));
    m_center->setText(widgetCaption(c.CenterBox));
    m_fill->setText(widgetCaption(c.FillBox));
    m_scaleLabel->setText(widgetCaption(c.Label2));
    m_pagesLabel->setText(widgetCaption(c.Label4));
    m_ok->setText(widgetCaption(c.OKBtn));
    m_cancel->setText(widgetCaption(c.CancelBtn));
    m_landscape->setToolTip(h.Orient1);
    m_portrait->setToolTip(h.Orient2);
    m_center->setToolTip(h.CenterBox);
    m_fill->setToolTip(h.FillBox);
    m_scale->setToolTip(h.ScaleBar);
    m_pages->setToolTip(h.DivsUD);
    m_ok->setToolTip(h.OKBtn);
    m_cancel->setToolTip(h.CancelBtn);
    // Grows for longer texts but does not shrink for shorter ones.
    resize(size().expandedTo(sizeHint()));
}

void PrintOptionsDialog::printPicture()
{
    applyLanguage();
    // A dialog that is already open stays where the user has put it.
    if (!isVisible()) {
        // Centred on the main window, as it was made.
        if (QWidget* main = parentWidget())
            move(main->geometry().center() - rect().center());
        show();
    }
    raise();
    activateWindow();
    formInitiate(m_q.Viewer.image().convertToFormat(QImage::Format_RGB32));
}

// setValue emits valueChanged just when the value differs, so controls already at 1 and 100 would
// refresh nothing. The two direct calls at the end bring the new picture's preview up to date in
// any case. Orientation, centring and fill stay as they were.
void PrintOptionsDialog::formInitiate(const QImage& picture)
{
    m_picture = picture;
    m_outline->setPicture(picture);
    m_ok->setEnabled(!picture.isNull());
    // One sheet and the full scale again each time; the control shows the n that is printed.
    m_pages->setValue(1);
    m_scale->setValue(kMaxScalePercent);
    setNrOfPages();
    changeOrientation();
}

// With page fill on, the scale is 1.0; otherwise the slider's percentage becomes a fraction, so 45
// gives 0.45. `pages` is the count along one side, so 3 means nine sheets.
PrintOptions PrintOptionsDialog::options() const
{
    PrintOptions o;
    o.orientation = m_landscape->isChecked() ? PaperOrientation::Landscape : PaperOrientation::Portrait;
    o.center = m_center->isChecked();
    o.scale = m_fill->isChecked() ? 1.0 : m_scale->value() / 100.0;
    o.pages = m_pages->value();
    return o;
}

void PrintOptionsDialog::changeOrientation()
{
    setPageFill();
    centerImage();
}

// Page fill moves the slider to 100 and locks it. The earlier scale is not remembered: with the
// slider at 60, ticking the box moves it to 100, and unticking leaves it there, free to move
// again.
void PrintOptionsDialog::setPageFill()
{
    if (m_fill->isChecked())
        m_scale->setValue(kMaxScalePercent);
    // Needed although moving the slider also leads here: a slider that stood at 100 already sends
    // no signal.
    scaleChange();
    m_scale->setEnabled(!m_fill->isChecked());
    m_scaleLabel->setEnabled(!m_fill->isChecked());
}

void PrintOptionsDialog::scaleChange()
{
    m_scaleValue->setText(QStringLiteral("%1%").arg(std::min(m_scale->value(), kMaxScalePercent)));
    m_outline->setOptions(options());
}

void PrintOptionsDialog::centerImage()
{
    m_outline->setOptions(options());
}

void PrintOptionsDialog::setNrOfPages()
{
    const int n = m_pages->value();
    m_sheets->setText(QString::number(n * n));
    m_outline->setOptions(options());
}

// printBmp hides the dialog itself before asking for the printer, but not when it has no picture;
// hiding here covers that case and Cancel.
void PrintOptionsDialog::makeChoice(bool print)
{
    if (print)
        printBmp();
    hide();
}

void PrintOptionsDialog::printBmp()
{
    // The picture and the options are both taken before the printer is asked for, so they stay
    // fixed while the system dialog runs.
    const QImage picture = m_picture;
    if (picture.isNull())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QLatin1String(kPrintDocumentTitle));
    printer.setCreator(QStringLiteral("Quillmark"));
    const PrintOptions chosen = options();
    SetPrintOrientation(printer, chosen);
    // The system print dialog comes on top of this one.
    hide();
    // An empty askPrinter counts as a refusal: nothing is printed and no message appears.
    if (!askPrinter || !askPrinter(printer))
        return;
    QString error;
    if (!PrintBmp(printer, picture, chosen, &error)) {
        QString text = m_captions.text(QStringLiteral("PrintFailedMsg"));
        if (text.isEmpty())
            text = QStringLiteral("The picture could not be printed: %1");
        MessageDlg(m_q, text.arg(error), MessageKind::Error, MessageButtons::Ok);
    }
}

} // namespace qm
