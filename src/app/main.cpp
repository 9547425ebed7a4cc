#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Quillmark"));
    window.resize(1009, 637);
    window.show();
    return QApplication::exec();
}
