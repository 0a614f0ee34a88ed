#include "app/main_window.h"
#include "platform/qt/out_of_memory.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallOutOfMemoryHandler();
    MainWindow window;
    window.showMaximized();
    return app.exec();
}
