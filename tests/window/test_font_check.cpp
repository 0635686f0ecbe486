// The font check at the start: the line about missing fonts on stderr when
// the IPA fonts, or a font with the captions' characters, are missing, and
// silence when they are installed, whatever the locale. Each case starts
// the program's set-up in a process of its own, with the system's fonts or
// with a font configuration of the case's own that holds only the fonts it
// names.

#include "shell/start/application.h"
#include "shell/start/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Set in the process that runs the set-up.
const char* const childVariable = "TAVIK_FONT_CHECK_CHILD";

int runSetUp(int argc, char** argv) {
    QApplication app(argc, argv);
    const Translations translations(Translations::Otherwise::Japanese);
    SetUpApplication();
    return 0;
}

// The folders of Debian's packages of the IPA fonts.
const QString gothicFolder = "/usr/share/fonts/opentype/ipafont-gothic";
const QString minchoFolder = "/usr/share/fonts/opentype/ipafont-mincho";

// A font configuration that knows the fonts of the given folders alone, and
// keeps its cache in the case's own folder.
QString fontConfiguration(const QTemporaryDir& dir, const QStringList& folders) {
    const QString path = dir.filePath("fonts.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QString text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                   "<fontconfig>\n";
    // An empty folder, so that a configuration of no fonts is well formed.
    QDir(dir.path()).mkpath("none");
    text += "  <dir>" + dir.filePath("none") + "</dir>\n";
    for (const QString& folder : folders)
        text += "  <dir>" + folder + "</dir>\n";
    text += "  <cachedir>" + dir.filePath("cache") + "</cachedir>\n</fontconfig>\n";
    file.write(text.toUtf8());
    return path;
}

// The game's own lines on stderr of the set-up, under the locale, with the
// fonts of the folders alone, or the system's.
QByteArray ownLines(const QString& locale, bool systemFonts, const QStringList& folders) {
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "FONTCONFIG_FILE"})
        environment.remove(variable);
    environment.insert("LANG", locale);
    environment.insert(childVariable, "1");
    if (!systemFonts)
        environment.insert("FONTCONFIG_FILE", fontConfiguration(dir, folders));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath());
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return "the set-up failed: " + child.readAllStandardError();
    QByteArray lines;
    for (const QByteArray& line : child.readAllStandardError().split('\n'))
        if (line.startsWith("tavik:"))
            lines += line + '\n';
    return lines;
}

const QByteArray allMissing =
    "tavik: the Japanese fonts IPAGothic and IPAMincho are missing, so the captions may show as "
    "boxes: install the Debian packages fonts-ipafont-gothic and fonts-ipafont-mincho\n";
const QByteArray minchoMissing =
    "tavik: the Japanese font IPAMincho is missing, so the captions may show as boxes: install "
    "the Debian package fonts-ipafont-mincho\n";
const QByteArray gothicMissing =
    "tavik: the Japanese font IPAGothic is missing, so the captions may show as boxes: install "
    "the Debian package fonts-ipafont-gothic\n";
const QByteArray chineseMissing =
    "tavik: no installed font has every character of the captions, so some may show as boxes: "
    "install a font of the language, such as the Debian package fonts-wqy-microhei for Chinese\n";

} // namespace

class FontCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void saysWhatIsMissing_data();
    void saysWhatIsMissing();
};

void FontCheckTest::initTestCase() {
    QVERIFY2(QDir(gothicFolder).exists() && QDir(minchoFolder).exists(),
             "the IPA fonts are not installed");
}

void FontCheckTest::saysWhatIsMissing_data() {
    QTest::addColumn<QString>("locale");
    // The system's fonts, or the folders of the case's own fonts alone.
    QTest::addColumn<bool>("systemFonts");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QByteArray>("said");
    const QStringList ipa = {gothicFolder, minchoFolder};
    for (const char* locale : {"C", "ja_JP.UTF-8", "en_US.UTF-8"}) {
        const QByteArray name = locale;
        QTest::newRow(name + ", the system's fonts")
            << QString(locale) << true << QStringList() << QByteArray();
        QTest::newRow(name + ", the IPA fonts alone")
            << QString(locale) << false << ipa << QByteArray();
        QTest::newRow(name + ", no font")
            << QString(locale) << false << QStringList() << allMissing;
        QTest::newRow(name + ", the Gothic fonts alone")
            << QString(locale) << false << QStringList{gothicFolder} << minchoMissing;
        QTest::newRow(name + ", the Mincho fonts alone")
            << QString(locale) << false << QStringList{minchoFolder} << gothicMissing;
    }
    // Simplified Chinese captions need a font with their characters, which
    // the Japanese fonts lack.
    QTest::newRow("zh_CN.UTF-8, the system's fonts")
        << "zh_CN.UTF-8" << true << QStringList() << QByteArray();
    QTest::newRow("zh_CN.UTF-8, the IPA fonts alone")
        << "zh_CN.UTF-8" << false << ipa << chineseMissing;
}

void FontCheckTest::saysWhatIsMissing() {
    QFETCH(QString, locale);
    QFETCH(bool, systemFonts);
    QFETCH(QStringList, folders);
    QFETCH(QByteArray, said);
    QCOMPARE(ownLines(locale, systemFonts, folders), said);
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty(childVariable))
        return runSetUp(argc, argv);
    QCoreApplication app(argc, argv);
    FontCheckTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_check.moc"
