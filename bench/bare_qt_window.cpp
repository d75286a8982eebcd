// The yardstick of the program's start-up: a bare Qt Widgets window of the main window's size
// with a button, a text box and a Japanese label, as the main window has.

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(460, 159);  // the main window's client area at 96 DPI
    QPushButton button(QStringLiteral("変換"), &window);
    button.setGeometry(12, 6, 83, 25);
    QPlainTextEdit text(&window);
    text.setGeometry(12, 36, 280, 81);
    QLabel label(QStringLiteral("日本語を入力してください"), &window);
    label.setGeometry(12, 130, 280, 20);
    window.show();
    return app.exec();
}
