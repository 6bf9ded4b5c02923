// SPDX-FileCopyrightText: 2026 lab7 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the layout is set in where the named ones are missing: the very
// font files built into the program, whatever other versions of the same
// families the system has installed.

#include "assets/Pictures.h"
#include "ui/Fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray builtIn(const QString& file) {
    return assets::builtInResource(QStringLiteral("fonts/") + file);
}

QByteArray head(const QRawFont& font) {
    return font.fontTable("head");
}

QByteArray head(const QByteArray& fontFile) {
    return head(QRawFont(fontFile, 24));
}

// The Liberation 1 faces of Debian's fonts-liberation: same family names,
// other advances and hinting.
const QString olderLiberation = QStringLiteral("/usr/share/fonts/truetype/liberation");

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // An older version of the same families, met by the font database
        // before the built-in faces, as where fonts-liberation is installed
        // beside or instead of fonts-liberation2.
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSerif-BoldItalic.ttf"}) {
            const QString path = olderLiberation + QLatin1Char('/') + QLatin1String(file);
            if (QFileInfo::exists(path))
                olderRegistered_ += QFontDatabase::addApplicationFont(path) >= 0;
        }
        ui::registerBuiltInFonts();
    }

    void builtInFacesAreLiberation2() {
        for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                 "LiberationSerif-BoldItalic.ttf"}) {
            const QRawFont font(builtIn(QLatin1String(file)), 24);
            QVERIFY2(font.isValid(), file);
            // The head table's font revision, a 16.16 fixed-point number.
            const QByteArray table = head(font);
            QVERIFY2(table.size() >= 8, file);
            const quint32 revision = qFromBigEndian<quint32>(table.constData() + 4);
            QVERIFY2(revision >= 0x20000 && revision < 0x30000, file);
        }
    }

    // Every face the pages use is drawn from the built-in file where the
    // layout falls back to Liberation.
    void layoutFacesAreTheBuiltInFiles_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("file");
        QTest::addRow("Arial") << int(ui::Face::Arial) << int(ui::Regular)
                               << QStringLiteral("LiberationSans-Regular.ttf");
        QTest::addRow("Arial bold")
            << int(ui::Face::Arial) << int(ui::Bold) << QStringLiteral("LiberationSans-Bold.ttf");
        QTest::addRow("MS Sans Serif") << int(ui::Face::MsSansSerif) << int(ui::Regular)
                                       << QStringLiteral("LiberationSans-Regular.ttf");
        QTest::addRow("Arial Unicode MS") << int(ui::Face::ArialUnicodeMs) << int(ui::Regular)
                                          << QStringLiteral("LiberationSans-Regular.ttf");
        QTest::addRow("Times New Roman bold italic")
            << int(ui::Face::TimesNewRoman) << int(ui::BoldItalic)
            << QStringLiteral("LiberationSerif-BoldItalic.ttf");
    }
    void layoutFacesAreTheBuiltInFiles() {
        QFETCH(int, face);
        QFETCH(int, style);
        QFETCH(QString, file);
        if (!ui::usesBuiltInFaces())
            QSKIP("the system has the named faces");
        const QFont font =
            ui::layoutFont(static_cast<ui::Face>(face), 24, static_cast<ui::FontStyle>(style));
        const QByteArray expected = head(builtIn(file));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(head(QRawFont::fromFont(font)), expected);
    }

    // The fixture above put an older version in the way where one is
    // installed here; say so when it could not.
    void olderVersionWasInTheWay() {
        if (olderRegistered_ == 0)
            QSKIP("no Liberation 1 faces on this machine to stand in the way");
        QCOMPARE(olderRegistered_, 3);
    }

private:
    int olderRegistered_ = 0;
};

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
