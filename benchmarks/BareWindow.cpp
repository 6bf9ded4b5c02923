// The baseline of the start-up figures: a bare Qt window of lab7's outer
// size, built in the same tree with the same compiler and flags, and
// nothing more. With "label" it also shows one line of text, which is what
// any window with text pays on top: the font set-up.
//
//   benchmark_bare_window [label]

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <string_view>

int main(int argc, char** argv) {
    // One device pixel per pixel, as lab7 has it, whatever the desktop's DPI.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const bool withLabel = argc > 1 && std::string_view(argv[1]) == "label";
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1220, 830);
    if (withLabel) {
        auto* line = new QLabel(QStringLiteral("Лабораторная работа"), &window);
        line->move(16, 16);
    }
    window.show();
    return QApplication::exec();
}
