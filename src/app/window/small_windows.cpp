/*
 * Builds three small dialogs that share the window flags of kBuiltWindow. The about window and the
 * start-up notice place their children at fixed pixel positions, while the skin dialog uses a
 * layout. The buttons end a dialog through accept or reject, and the person's choice is read from
 * the widgets, by checkBox() or chosenIndex().
 */
#include "app/window/small_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

QString VersionText(const QString& fourPartVersion)
{
    const QStringList parts = fourPartVersion.split(u'.');
    // value(i) gives an empty string past the end of the list, so missing and empty parts both
    // become "0": "5" gives "v5.0 build 0".
    const auto part = [&parts](int i) { return parts.value(i).isEmpty() ? QStringLiteral("0") : parts.value(i); };
    return QStringLiteral("v") + part(0) + u'.' + part(1) + QStringLiteral(" build ") + part(3);
}

namespace {

// CustomizeWindowHint turns off the default title bar hints, so the bar has just the title and the
// close box named here.
constexpr Qt::WindowFlags kBuiltWindow =
    Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

// Makes a label for the painted about picture. No layout manages it, so it is placed and sized
// here.
QLabel* verdanaLabel(const char* name, const QString& text, QPoint at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(10);
    label->setFont(font);
    // Lets a click on the text go to the window beneath, whose mousePressEvent closes it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The transparent background shows the gradient that paintEvent draws; white keeps the text
    // readable on its dark blue.
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

AboutWindow::AboutWindow(const QString& title, QWidget* parent) : QDialog(parent, kBuiltWindow)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(title);
    setFixedSize(400, 90);
    setCursor(Qt::PointingHandCursor);
    verdanaLabel("VersionLbl", QStringLiteral("Quillmark ") + VersionText(QString::fromLatin1(kProgramVersion)),
                 {212, 28}, this);
    verdanaLabel("MakerLbl", QStringLiteral("\u00a9 Vantor Labs"), {226, 45}, this);
}

void AboutWindow::paintEvent(QPaintEvent*)
{
    // The about picture: a deep blue band with a few word-cloud strokes.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, width(), height());
    sky.setColorAt(0, QColor(0x1d3b6e));
    sky.setColorAt(1, QColor(0x3a6fb0));
    p.fillRect(rect(), sky);
    // x and y give the left end of a word's baseline, not its top corner: "words" at y 32 stands
    // above that line.
    const struct {
        const char* word;
        int x, y, size;
        QRgb colour;
    } words[] = {{"Quill", 14, 46, 22, 0xffd166},
                 {"mark", 82, 70, 16, 0xef476f},
                 {"words", 110, 32, 11, 0x06d6a0},
                 {"cloud", 20, 78, 10, 0x9ad1ff},
                 {"text", 140, 58, 12, 0xffffff}};
    for (const auto& w : words) {
        QFont font = p.font();
        // A size in pixels keeps the words in proportion to the fixed 400 x 90 window, whatever
        // the screen's resolution in dots per inch.
        font.setPixelSize(w.size);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(w.colour));
        p.drawText(w.x, w.y, QString::fromLatin1(w.word));
    }
}

void AboutWindow::mousePressEvent(QMouseEvent*)
{
    close();
}

StartupNotice::StartupNotice(const QString& line1, const QString& line2, const QString& checkText,
                             const QString& okText, QWidget* parent)
    : QDialog(parent, kBuiltWindow), m_check(new QCheckBox(QStringLiteral(" ") + checkText, this))
{
    setObjectName(QStringLiteral("StartupNotice"));
    setWindowTitle(QStringLiteral("Confirmation"));
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    icon->setGeometry(10, 10, 48, 48);
    auto* first = new QLabel(line1, this);
    first->move(70, 16);
    first->adjustSize();
    auto* second = new QLabel(line2, this);
    second->move(70, 36);
    second->adjustSize();
    m_check->setGeometry(64, 62, std::max(200, m_check->sizeHint().width()), 25);
    // A blank translation falls back to "OK", so the button is not left without a text.
    auto* ok = new QPushButton(okText.trimmed().isEmpty() ? QStringLiteral("OK") : okText, this);
    // The window is as wide as its lines need, and never narrower than 420.
    const int width = std::max({420, first->x() + first->width() + 16, second->x() + second->width() + 16});
    // Placed from the right edge: in a window 420 wide the button runs from 308 to 408 and leaves
    // 12 pixels.
    ok->setGeometry(width - 112, 64, 100, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(width, 100);
}

} // namespace qm

namespace qm {

// `skins` must hold at least one name, because the clamp below needs an upper bound of 0 or more.
SkinDialog::SkinDialog(const QString& title, const QStringList& skins, int current, const QString& okText,
                       const QString& cancelText, QWidget* parent)
    : QDialog(parent, kBuiltWindow), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("SkinDialog"));
    setWindowTitle(title);
    m_list->setObjectName(QStringLiteral("SkinList"));
    m_list->addItems(skins);
    // An index outside the list selects the nearest end: of 13 skins, -1 selects row 0 and 20
    // selects row 12.
    m_list->setCurrentRow(std::clamp(current, 0, static_cast<int>(skins.size()) - 1));
    // Makes room for every row without scrolling, plus 4 pixels: 13 rows of 20 need 264. The items
    // must already be in the list, as the row height is taken from the first one.
    m_list->setMinimumHeight(m_list->sizeHintForRow(0) * static_cast<int>(skins.size()) + 4);
    // The first press of the double click has already made the row current, so chosenIndex returns
    // it.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // With a blank text the button keeps the standard one Qt gave it; the same holds for Cancel.
    if (!okText.trimmed().isEmpty())
        buttons->button(QDialogButtonBox::Ok)->setText(okText);
    if (!cancelText.trimmed().isEmpty())
        buttons->button(QDialogButtonBox::Cancel)->setText(cancelText);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list, 1);
    column->addWidget(buttons);
}

int SkinDialog::chosenIndex() const
{
    // The current row also follows the clicks made before a Cancel, so it counts as a choice only
    // when the dialog was accepted. It is -1 when no row is current.
    return m_list->currentRow();
}

} // namespace qm
