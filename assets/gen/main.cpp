// lab7-artgen: draws every built-in picture of lab7 and writes it, encoded,
// into the folder given as the first argument. The second argument is the
// folder of the Liberation fonts the pictures' lettering is set in; the
// font files named after it get their device widths written beside the
// pictures, as FILE.hdmx.

#include "Catalogue.h"
#include "DeviceWidths.h"
#include "IconSet.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: lab7-artgen OUTPUT_DIR FONT_DIR [FONT_FILE...]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir fonts(QString::fromLocal8Bit(argv[2]));
    for (const QString& f : fonts.entryList({QStringLiteral("Liberation*.ttf")}))
        QFontDatabase::addApplicationFont(fonts.filePath(f));

    int failures = 0;
    for (const artgen::PictureEntry& entry : artgen::catalogue()) {
        const QImage picture = entry.draw();
        if (picture.size() != entry.size) {
            std::fprintf(stderr, "lab7-artgen: %s is %dx%d, expected %dx%d\n", entry.file,
                         picture.width(), picture.height(), entry.size.width(),
                         entry.size.height());
            ++failures;
            continue;
        }
        const QByteArray bytes = entry.encoding == artgen::Encoding::Gif
                                     ? artgen::encodeGif(picture, entry.gif)
                                     : artgen::encodeJpeg(picture);
        QFile file(out.filePath(QString::fromLatin1(entry.file)));
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "lab7-artgen: cannot write %s\n", entry.file);
            ++failures;
        }
    }
    failures += artgen::writeIconSet(out);
    for (int i = 3; i < argc; ++i) {
        const QString font = QString::fromLocal8Bit(argv[i]);
        failures += artgen::writeDeviceWidths(fonts.filePath(font),
                                              out.filePath(font + QStringLiteral(".hdmx")));
    }
    return failures == 0 ? 0 : 1;
}
