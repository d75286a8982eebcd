// The yardstick of the program's start-up: a bare Qt Widgets window of the main window's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(460, 159);  // the main window's client area at 96 DPI
    window.show();
    return app.exec();
}
