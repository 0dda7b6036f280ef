/*
 * Checks the pictures that are compiled in as Qt resources. One table of paths drives both the
 * test of each file and the test that compares them pairwise, and every decoded picture comes from
 * one helper, so the tests see a single pixel format. The last two tests look only at the scale
 * picture: its colours near the lower edge and the way its painted height grows. The resource
 * collection has to be registered before a path in it can be opened, so that happens once, ahead
 * of the tests.
 */
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

struct Picture
{
    const char *path;
    // A default QSize is -1 by -1, which isValid() rejects, so an entry written {} skips the size
    // comparison.
    QSize size; // empty: any size
};

const char kScalePath[] = ":/images/autocalishow.png";

const Picture kPictures[] = {
    {":/images/Led_Off.png", {}},
    {":/images/Led_Gas_On.png", {}},
    {":/images/Led_Pet_On.png", {}},
    {":/images/gas_button.png", {}},
    {":/images/oil_button.png", {}},
    {":/images/OBD_NO.png", {}},
    {":/images/OBD_YES.png", {}},
    {":/images/Devdisconnected.png", {}},
    {":/images/Devconnect.png", {}},
    {":/images/connecting.png", {}},
    {":/images/plus.png", {}},
    {":/images/Minussign.png", {}},
    {":/images/maximization.png", {}},
    {":/images/minimize.png", {}},
    {":/images/reduction.png", {}},
    {":/images/close.png", {}},
    {":/images/select.png", {}},
    {":/images/triangle.png", {}},
    {":/images/right_pressed.png", {}},
    {":/images/left_pressed.png", {}},
    {":/images/oil.png", {}},
    {":/images/GAS.png", {}},
    {":/images/injectionValve_enable.png", {}},
    {":/images/injectionValve_disable.png", {}},
    {":/images/bank1.png", {}},
    {":/images/bank2.png", {}},
    {":/images/Language.png", {}},
    {":/images/Help.png", {}},
    {":/images/system_upgrade.png", {}},
    {":/images/logo.ico", {}},
    {":/logo_tavik.ico", {}},
    {":/images/boot_tavik.png", {800, 573}},
    {kScalePath, {1960, 197}},
};

// The program runs without image plugins, so Qt's own PNG reader must know
// every picture by its content, whatever the file name says.
QImage readByContent(const QString &path, QByteArray *format = nullptr)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Asked before read(), because the format describes the image the reader is about to deliver,
    // and after the read there may be none left.
    if (format)
        *format = reader.format();
    // With one pixel format, operator== compares colours and is not misled by different storage
    // formats. A failed read stays a null image through the conversion.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

bool closeTo(const QColor &a, const QColor &b)
{
    // Applies to each channel: an expected red of 220 accepts 160 to 255. Only the alpha of a is
    // tested, so the pixel from the picture has to be passed first.
    const int tolerance = 60;
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && a.alpha() == 255;
}

} // namespace

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares a function that has to be
// found at global scope.
static void initPictures()
{
    // The collection lives in a static library.
    Q_INIT_RESOURCE(rsc);
}

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void isPngOfItsSize_data();
    void isPngOfItsSize();
    void picturesDiffer();
    void scaleBands_data();
    void scaleBands();
    void scaleRisesToTheRight();
};

void TestPictures::initTestCase()
{
    initPictures();
}

void TestPictures::isPngOfItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Picture &picture : kPictures)
        QTest::newRow(picture.path) << QString::fromLatin1(picture.path) << picture.size;
}

void TestPictures::isPngOfItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    // The .ico entries must carry the PNG signature as well. A file shorter than 8 bytes fails
    // here too.
    QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));

    QByteArray format;
    const QImage image = readByContent(path, &format);
    QVERIFY(!image.isNull());
    QCOMPARE(format, QByteArray("png"));
    if (size.isValid())
        QCOMPARE(image.size(), size);
}

void TestPictures::picturesDiffer()
{
    QVector<QImage> images;
    for (const Picture &picture : kPictures)
        images << readByContent(QString::fromLatin1(picture.path));
    for (int i = 0; i < images.size(); ++i) {
        for (int j = i + 1; j < images.size(); ++j) {
            QVERIFY2(images[i] != images[j],
                     qPrintable(QStringLiteral("%1 equals %2").arg(kPictures[i].path, kPictures[j].path)));
        }
    }
}

void TestPictures::scaleBands_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red at 10 %") << 0.10 << QColor(220, 40, 40);
    QTest::newRow("green at 50 %") << 0.50 << QColor(40, 180, 70);
    QTest::newRow("yellow at 90 %") << 0.90 << QColor(240, 210, 30);
}

void TestPictures::scaleBands()
{
    QFETCH(double, position);
    QFETCH(QColor, colour);

    const QImage scale = readByContent(kScalePath);
    // In a scale of 1960 by 197, position 0.10 gives column 196 and row 194, the third from the
    // bottom, where the low left end has to be painted too.
    const QColor shown = scale.pixelColor(int(position * scale.width()), scale.height() - 3);
    QVERIFY2(closeTo(shown, colour), qPrintable(shown.name(QColor::HexArgb)));
}

void TestPictures::scaleRisesToTheRight()
{
    const QImage scale = readByContent(kScalePath);
    const int steps = 20;
    QVector<double> heights; // painted height of a column, in pixels
    for (int k = 0; k <= steps; ++k) {
        // At a width of 1960 the columns are 98 apart; k = 20 would give 1960, one past the last
        // column, so it is held at 1959.
        const int x = qMin(scale.width() - 1, k * scale.width() / steps);
        double height = 0;
        // Summing alpha lets a half-transparent edge pixel count as half a pixel.
        for (int y = 0; y < scale.height(); ++y)
            height += scale.pixelColor(x, y).alphaF();
        heights << height;
    }
    QVERIFY2(heights.first() < 0.1 * scale.height(), qPrintable(QString::number(heights.first())));
    QVERIFY2(heights.last() > 0.95 * scale.height(), qPrintable(QString::number(heights.last())));
    // The rise is strict: a flat stretch that spans two neighbouring sample columns fails.
    for (int k = 1; k <= steps; ++k)
        QVERIFY2(heights[k] > heights[k - 1], qPrintable(QStringLiteral("column %1 of %2").arg(k).arg(steps)));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
