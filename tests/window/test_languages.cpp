// The game in the player's language: which language the locale's variables
// choose for the window, its names for screen readers, the playfield's
// description, the error box and --help, each case in a game process of its
// own, as the player starts it; and in each language shipped, every
// caption fits the box the window's layout gives it.

#include "game/playfield_text.h"
#include "game/state.h"
#include "shell/desktop/fonts.h"
#include "shell/start/application.h"
#include "shell/start/translations.h"
#include "shell/widgets/panel_frame.h"
#include "shell/window/words.h"
#include "support/fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <iterator>

namespace {

QString accessibleName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// What the window shows in the language the locale chose, one line each:
// its title, the names of 自動 and of the disk-count box, the start of the
// playfield's description, the error box's text and button, the edit
// boxes' numbers, and a text of Qt's own, an edit box's menu entry.
int reportLanguage() {
    const Translations translations(Translations::Otherwise::Japanese);
    SetUpApplication();
    GameFixture f;
    f.startGame("7");
    QString box;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box = shown->text() + " | " + shown->button(QMessageBox::Ok)->text();
            shown->button(QMessageBox::Ok)->click();
        }
    });
    const QString numbers =
        f.control<QLineEdit>("edtDelay")->text() + " " + f.control<QLineEdit>("edtTower")->text();
    f.control<QLineEdit>("edtDelay")->setText("x");
    poll.start();
    QTest::mouseClick(f.control<QPushButton>("btnAuto"), Qt::LeftButton);
    poll.stop();
    const QString lines[] = {
        f.desktopWindow().windowTitle(),
        accessibleName(f.control("btnAuto")),
        accessibleName(f.control("edtTower")),
        QString::fromStdString(PlayfieldText(game)).left(6),
        box,
        numbers,
        QCoreApplication::translate("QLineEdit", "&Undo"),
    };
    for (const QString& line : lines)
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}

// The locale's variables, each empty unless the case sets it.
const char* const localeVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

QProcessEnvironment localeEnvironment(const QStringList& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : localeVariables)
        environment.remove(name);
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return environment;
}

QString run(const QString& program, const QStringList& arguments, const QStringList& settings) {
    QProcess process;
    process.setProcessEnvironment(localeEnvironment(settings));
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "failed: " + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

const QString japanese = "ハノイの塔\n自動\n段\n塔1: 7 \n"
                         "'x' は整数ではありません. | OK\n800 7\n";
const QString english = "Tower of Hanoi\nSolve\nDisks\nTower \n"
                        "'x' is not an integer. | OK\n800 7\n";
const QString german = "Turm von Hanoi\nLösen\nScheiben\nTurm 1\n"
                       "'x' ist keine ganze Zahl. | OK\n800 7\n";
const QString french = "Tours de Hanoï\nRésoudre\nDisques\nTour 1\n"
                       "'x' n'est pas un nombre entier. | OK\n800 7\n";
const QString spanish = "Torre de Hanói\nResolver\nDiscos\nTorre \n"
                        "'x' no es un número entero. | Aceptar\n800 7\n";
const QString chinese = "汉诺塔\n自动\n层数\n塔1：7 6\n"
                        "'x' 不是整数。 | 确定\n800 7\n";

// The box of each caption in the window's layout: its width and height.
struct CaptionBox {
    const char* control;
    QSize designed;
};
const CaptionBox captionBoxes[] = {
    {"lblGenzai", {52, 13}}, {"lblKeika", {52, 13}}, {"LblReset", {33, 11}},
    {"Label1", {124, 13}},   {"lblDan", {16, 16}},   {"LblSpeed", {27, 12}},
    {"btnAuto", {69, 20}},   {"btnExit", {69, 45}},  {"BBReset", {68, 20}},
};

// The room a caption takes: a label's own size, a button's text with its
// picture beside it, 4 pixels apart, and the button's frame around them.
QSize takes(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->size();
    auto* button = qobject_cast<QPushButton*>(control);
    const int frame =
        2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    int width = button->fontMetrics().horizontalAdvance(button->text()) + frame;
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return {width, button->fontMetrics().height()};
}

// Where the panel's caption is drawn: in its middle, behind the controls.
QRect panelCaption(DesktopWindow& window) {
    auto* panel = window.findChild<PanelFrame*>();
    const QSize size = panel->fontMetrics().boundingRect(window.windowTitle()).size();
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, panel->rect());
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void chosenByTheLocale_data();
    void chosenByTheLocale();
    void everyCaptionFits_data();
    void everyCaptionFits();
};

void LanguagesTest::chosenByTheLocale_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("help");
    const QString usage = "Usage: tavik";
    const QString japaneseUsage = "使い方: tavik";
    // Qt's own texts where the locale chose Japanese, and Qt's English
    // where it chose none.
    const QString qtJapanese = "元に戻す(&U)";
    const QString qtEnglish = "&Undo";
    const QString qtGerman = "&Rückgängig";
    const QString qtFrench = "&Annuler";
    const QString qtSpanish = "&Deshacer";
    const QString qtChinese = "撤消(&U)";
    QTest::newRow("no locale") << QStringList{} << japanese << qtEnglish << usage;
    QTest::newRow("C") << QStringList{"LANG=C"} << japanese << qtEnglish << usage;
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << japanese << qtEnglish << usage;
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << japanese << qtEnglish << usage;
    QTest::newRow("ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << japanese << qtJapanese
                                 << japaneseUsage;
    QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << english << qtEnglish
                                 << usage;
    QTest::newRow("en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << english << qtEnglish
                                 << usage;
    QTest::newRow("de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << german << qtGerman
                                 << "Aufruf: tavik";
    QTest::newRow("de_AT.UTF-8, German of Austria")
        << QStringList{"LANG=de_AT.UTF-8"} << german << qtGerman << "Aufruf: tavik";
    QTest::newRow("fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << french << qtFrench
                                 << "Usage : tavik";
    QTest::newRow("es_ES.UTF-8") << QStringList{"LANG=es_ES.UTF-8"} << spanish << qtSpanish
                                 << "Uso: tavik";
    QTest::newRow("zh_CN.UTF-8") << QStringList{"LANG=zh_CN.UTF-8"} << chinese << qtChinese
                                 << "用法：tavik";
    // A language with no translation gets English.
    QTest::newRow("fi_FI.UTF-8, no Finnish shipped")
        << QStringList{"LANG=fi_FI.UTF-8"} << english << qtEnglish << usage;
    QTest::newRow("pt_BR.UTF-8, no Portuguese shipped")
        << QStringList{"LANG=pt_BR.UTF-8"} << english << qtEnglish << usage;
    QTest::newRow("LANGUAGE=fi:ja, Japanese after a language not shipped")
        << QStringList{"LANGUAGE=fi:ja", "LANG=fi_FI.UTF-8"} << japanese << qtJapanese
        << japaneseUsage;
    QTest::newRow("LANGUAGE=en:ja over LANG=ja_JP.UTF-8")
        << QStringList{"LANGUAGE=en:ja", "LANG=ja_JP.UTF-8"} << english << qtEnglish << usage;
    QTest::newRow("LANGUAGE=ja:en over LANG=en_US.UTF-8")
        << QStringList{"LANGUAGE=ja:en", "LANG=en_US.UTF-8"} << japanese << qtJapanese
        << japaneseUsage;
    QTest::newRow("LANGUAGE=fi:en, the first language shipped")
        << QStringList{"LANGUAGE=fi:en", "LANG=fi_FI.UTF-8"} << english << qtEnglish << usage;
    QTest::newRow("LANGUAGE=fi:de, the first language shipped")
        << QStringList{"LANGUAGE=fi:de", "LANG=fi_FI.UTF-8"} << german << qtGerman
        << "Aufruf: tavik";
    QTest::newRow("LC_ALL=en_US.UTF-8 over LANG=ja_JP.UTF-8")
        << QStringList{"LC_ALL=en_US.UTF-8", "LANG=ja_JP.UTF-8"} << english << qtEnglish << usage;
    QTest::newRow("LC_MESSAGES=en_US.UTF-8 over LANG=ja_JP.UTF-8")
        << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=ja_JP.UTF-8"} << english << qtEnglish
        << usage;
    QTest::newRow("LC_ALL=ja_JP.UTF-8 over LC_MESSAGES=en_US.UTF-8")
        << QStringList{"LC_ALL=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << japanese << qtJapanese
        << japaneseUsage;
}

void LanguagesTest::chosenByTheLocale() {
    QFETCH(QStringList, settings);
    QFETCH(QString, window);
    QFETCH(QString, qt);
    QFETCH(QString, help);
    QCOMPARE(run(QCoreApplication::applicationFilePath(), {"--report"}, settings),
             window + qt + "\n");
    QVERIFY(run(TAVIK_PROGRAM, {"--help"}, settings).startsWith(help));
}

void LanguagesTest::everyCaptionFits_data() {
    QTest::addColumn<QString>("translation");
    QDirIterator shipped(":/i18n", {"tavik_*.qm"});
    while (shipped.hasNext()) {
        const QString path = shipped.next();
        QTest::newRow(qPrintable(QFileInfo(path).baseName())) << path;
    }
}

// Whether a control of the panel overlaps none of the others.
bool clearOfOthers(QWidget* control) {
    for (QWidget* other :
         control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != control && other->geometry().intersects(control->geometry()))
            return false;
    return true;
}

// The characters of a caption that its control's font does not have.
QString missingCharacters(QWidget* control, const QString& caption) {
    const QFontMetrics metrics(control->font());
    QString missing;
    for (const char32_t c : caption.toUcs4())
        if (!metrics.inFontUcs4(c))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

// Each caption takes no more room than the layout's box for it, or than the
// game's own caption there where that is already wider in the desktop's
// faces (delay, リセット with its picture), and is drawn in a font that has
// its characters, as the game maps the faces for the translation's
// captions; the panel's caption stays clear of every control, as the game's
// own does.
void LanguagesTest::everyCaptionFits() {
    QFETCH(QString, translation);
    QSize own[std::size(captionBoxes)];
    {
        GameFixture f(Start::created);
        for (std::size_t i = 0; i < std::size(captionBoxes); ++i)
            own[i] = takes(f.control(captionBoxes[i].control));
    }
    QTranslator translator;
    QVERIFY(translator.load(translation));
    QCoreApplication::installTranslator(&translator);
    installFontSubstitutes(Words::captions());
    auto removed = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        installFontSubstitutes(Words::captions());
    });
    GameFixture f(Start::created);
    for (std::size_t i = 0; i < std::size(captionBoxes); ++i) {
        const CaptionBox& box = captionBoxes[i];
        const QSize room = box.designed.expandedTo(own[i]);
        QWidget* control = f.control(box.control);
        const QSize taken = takes(control);
        // A label as tall as its language's face draws it may be taller than
        // the game's own, where it stays clear of every other control.
        const bool tallLabelClear = qobject_cast<QLabel*>(control) && clearOfOthers(control);
        QVERIFY2(taken.width() <= room.width() &&
                     (taken.height() <= room.height() || tallLabelClear),
                 qPrintable(QString("%1 takes %2 × %3, its box is %4 × %5")
                                .arg(box.control)
                                .arg(taken.width())
                                .arg(taken.height())
                                .arg(room.width())
                                .arg(room.height())));
        const QString missing = missingCharacters(control, control->property("text").toString());
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QString("%1's font has no %2").arg(box.control, missing)));
    }
    QVERIFY2(
        missingCharacters(f.desktopWindow().findChild<PanelFrame*>(), Words::title()).isEmpty(),
        "the panel's font has not every character of the title");
    const QRect caption = panelCaption(f.desktopWindow());
    for (QWidget* control : f.desktopWindow().findChild<PanelFrame*>()->findChildren<QWidget*>(
             Qt::FindDirectChildrenOnly))
        QVERIFY2(!caption.intersects(control->geometry()),
                 qPrintable(QString("the panel's caption at %1, %2, %3 wide, runs under %4")
                                .arg(caption.left())
                                .arg(caption.top())
                                .arg(caption.width())
                                .arg(control->objectName())));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--report") == 0)
        return reportLanguage();
    SetUpApplication();
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
