// The panel's painting shortcuts change no pixel: a clock box's frame copied
// from its cache looks exactly as the style draws it, whatever state the box
// was in when the cache was filled, and the panel painted in part looks as
// the same part of the panel painted whole.

#include "shell/widgets/frame_cache_style.h"
#include "shell/widgets/panel_frame.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QProxyStyle>
#include <QTest>

namespace {

enum class Change { Focus, Colours, Size, PixelRatio };

// The box as the window makes its clocks: read-only, silver on black, on the
// panel's teal.
void makeClockLike(QLineEdit& box) {
    box.setReadOnly(true);
    box.setText(QStringLiteral("12:34:56"));
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(192, 192, 192));
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    box.setPalette(palette);
    box.setGeometry(10, 10, 78, 20);
}

QImage picture(QLineEdit& box, bool focus, qreal ratio) {
    if (focus)
        box.setFocus();
    else
        box.clearFocus();
    QImage image(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0, 128, 128));
    box.render(&image);
    return image;
}

} // namespace

class PanelPaintingTest : public QObject {
    Q_OBJECT

  private slots:
    void cachedFrameLooksAsDrawn_data();
    void cachedFrameLooksAsDrawn();
    void partOfThePanelLooksAsTheWhole_data();
    void partOfThePanelLooksAsTheWhole();
};

void PanelPaintingTest::cachedFrameLooksAsDrawn_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("the box has the focus") << Change::Focus;
    QTest::newRow("other colours") << Change::Colours;
    QTest::newRow("another size") << Change::Size;
    QTest::newRow("a high-density screen") << Change::PixelRatio;
}

void PanelPaintingTest::cachedFrameLooksAsDrawn() {
    QFETCH(Change, change);
    QWidget window;
    window.resize(200, 60);
    QLineEdit cached(&window);
    QLineEdit drawn(&window);
    FrameCacheStyle cacheStyle;
    QProxyStyle drawStyle(QApplication::style()->name());
    cached.setStyle(&cacheStyle);
    drawn.setStyle(&drawStyle);
    makeClockLike(cached);
    makeClockLike(drawn);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The cache is filled by the box as it was; then the box changes.
    QCOMPARE(picture(cached, false, 1), picture(drawn, false, 1));
    bool focus = false;
    qreal ratio = 1;
    for (QLineEdit* box : {&cached, &drawn}) {
        switch (change) {
        case Change::Focus:
            focus = true;
            break;
        case Change::Colours: {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base, Qt::white);
            palette.setColor(QPalette::Window, Qt::red);
            box->setPalette(palette);
            break;
        }
        case Change::Size:
            box->resize(40, 30);
            break;
        case Change::PixelRatio:
            ratio = 2;
            break;
        }
    }
    const QImage fromCache = picture(cached, focus, ratio);
    const QImage asDrawn = picture(drawn, focus, ratio);
    QCOMPARE(fromCache, asDrawn);
}

void PanelPaintingTest::partOfThePanelLooksAsTheWhole_data() {
    QTest::addColumn<QRect>("part");
    QTest::newRow("a clock box, inside the bevel") << QRect(12, 24, 78, 20);
    QTest::newRow("across the top left corner") << QRect(0, 0, 30, 12);
    QTest::newRow("along the right edge") << QRect(500, 40, 5, 20);
    QTest::newRow("over the caption") << QRect(200, 30, 100, 30);
}

void PanelPaintingTest::partOfThePanelLooksAsTheWhole() {
    QFETCH(QRect, part);
    PanelFrame panel(QString::fromUtf8("ハノイの塔"), nullptr);
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 128));
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    panel.setPalette(palette);
    panel.resize(505, 87);
    const QImage whole = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The whole panel has its raised bevel, lit at the top left.
    QCOMPARE_NE(whole.pixelColor(0, 0), QColor(0, 128, 128));
    QCOMPARE_NE(whole.pixelColor(504, 86), QColor(0, 128, 128));

    QImage inPart(panel.size(), QImage::Format_RGB32);
    inPart.fill(Qt::magenta);
    panel.render(&inPart, part.topLeft(), QRegion(part));
    QCOMPARE(inPart.copy(part), whole.copy(part));
}

TAVIK_TEST_MAIN(PanelPaintingTest)
#include "test_panel_painting.moc"
