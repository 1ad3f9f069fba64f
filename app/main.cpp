#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("나래글판 v1.04"));
    window.setFixedSize(600, 380);
    window.show();
    return app.exec();
}
