// The window keeps its light colours whatever colours a desktop's theme or
// the player's environment gives Qt's widgets: the buttons' faces stay light,
// and the black arrows of the spin buttons and the Reset picture stand out
// from them at least 3:1, as a player must see them.

#include "support/fixture.h"
#include "support/test_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The colours of a dark scheme, as a theme gives them.
QPalette darkPalette() {
    QPalette dark(QColor(0x32, 0x32, 0x32), QColor(0x29, 0x2c, 0x30));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    return dark;
}

double luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast between the darkest pixel of the widget's picture and its
// face, the colour in its middle row's first pixels past the frame.
double arrowContrast(QWidget* widget) {
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double darkest = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            darkest = std::min(darkest, luminance(picture.pixel(x, y)));
    const double face = luminance(picture.pixel(2, picture.height() / 2));
    return (std::max(face, darkest) + 0.05) / (std::min(face, darkest) + 0.05);
}

} // namespace

class WindowColoursTest : public QObject {
    Q_OBJECT

  private slots:
    void lightUnderDarkColours_data();
    void lightUnderDarkColours();
};

void WindowColoursTest::lightUnderDarkColours_data() {
    QTest::addColumn<QString>("widgetClass");
    QTest::newRow("the application's colours") << QString();
    QTest::newRow("the buttons' colours") << "QAbstractButton";
    QTest::newRow("the push buttons' colours") << "QPushButton";
    QTest::newRow("the edit boxes' colours") << "QLineEdit";
}

void WindowColoursTest::lightUnderDarkColours() {
    QFETCH(QString, widgetClass);
    const QByteArray className = widgetClass.toLatin1();
    const char* kind = widgetClass.isEmpty() ? nullptr : className.constData();
    const QPalette before = QApplication::palette(kind);
    QApplication::setPalette(darkPalette(), kind);
    // The next row starts from the colours as they were.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before, kind); });
    GameFixture game;
    const QColor lightFace = QColor(0xef, 0xef, 0xef);
    for (const char* name : {"btnAuto", "btnExit", "BBReset"})
        QCOMPARE(game.control<QPushButton>(name)->palette().color(QPalette::Button), lightFace);
    QCOMPARE(game.control<QWidget>("edtDelay")->palette().color(QPalette::Text), QColor(Qt::black));
    const auto* countSpin = game.control<SpinButtonWidget>("SpnBtnDan");
    for (QWidget* half : {static_cast<QWidget*>(countSpin->upHalf()),
                          static_cast<QWidget*>(countSpin->downHalf())}) {
        const double contrast = arrowContrast(half);
        QVERIFY2(contrast >= 3, qPrintable(QString("an arrow at %1:1").arg(contrast)));
    }
}

TAVIK_TEST_MAIN(WindowColoursTest)
#include "test_window_colours.moc"
