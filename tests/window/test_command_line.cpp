// The game's own options: --help and --version are answered with their text
// and exit status 0, or 1 when the answer cannot be written; every other
// argument is left to Qt.

#include "shell/start/command_line.h"
#include "shell/start/version.h"

#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// The arguments as the entry gets them, the program's name first.
struct Arguments {
    explicit Arguments(const QStringList& list) {
        texts.push_back("tavik");
        for (const QString& argument : list)
            texts.push_back(argument.toUtf8());
        for (const QByteArray& text : texts)
            pointers.push_back(text.constData());
    }
    int count() const { return int(pointers.size()); }
    std::vector<QByteArray> texts;
    std::vector<const char*> pointers;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void answers_data();
    void answers();
    void failedWriteIsAnError_data();
    void failedWriteIsAnError();
};

void CommandLineTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QByteArray>("start");

    const QByteArray usage = "Usage: tavik [--help | --version]\n";
    const QByteArray version = "tavik " TAVIK_VERSION "\n";
    QTest::newRow("no argument") << QStringList{} << false << QByteArray();
    QTest::newRow("Qt's own option")
        << QStringList{"-platform", "offscreen"} << false << QByteArray();
    QTest::newRow("an argument of neither") << QStringList{"--solve"} << false << QByteArray();
    QTest::newRow("an option that only begins alike")
        << QStringList{"--help=all", "--versions"} << false << QByteArray();
    QTest::newRow("--help") << QStringList{"--help"} << true << usage;
    QTest::newRow("--version") << QStringList{"--version"} << true << version;
    QTest::newRow("--help after Qt's options")
        << QStringList{"-platform", "offscreen", "--help"} << true << usage;
    QTest::newRow("the first of the two counts")
        << QStringList{"--version", "--help"} << true << version;
}

void CommandLineTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, answered);
    QFETCH(QByteArray, start);
    const Arguments argv(arguments);
    std::FILE* out = std::tmpfile();
    QVERIFY(out != nullptr);
    const std::optional<int> status = answerOwnOption(argv.count(), argv.pointers.data(), out);
    QByteArray written(4096, '\0');
    std::rewind(out);
    written.resize(qsizetype(std::fread(written.data(), 1, std::size_t(written.size()), out)));
    std::fclose(out);

    QCOMPARE(status.has_value(), answered);
    if (!answered) {
        QCOMPARE(written, QByteArray());
        return;
    }
    QCOMPARE(*status, 0);
    QVERIFY2(written.startsWith(start), written.constData());
    if (start.startsWith("Usage")) {
        QVERIFY(written.contains("Tower of Hanoi"));
        QVERIFY(written.contains("  --help "));
        QVERIFY(written.contains("  --version "));
    } else {
        QCOMPARE(written, start);
    }
}

void CommandLineTest::failedWriteIsAnError_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << "--help";
    QTest::newRow("--version") << "--version";
}

void CommandLineTest::failedWriteIsAnError() {
    QFETCH(QString, option);
    const Arguments argv({option});
    std::FILE* full = std::fopen("/dev/full", "w");
    QVERIFY(full != nullptr);
    const std::optional<int> status = answerOwnOption(argv.count(), argv.pointers.data(), full);
    std::fclose(full);
    QCOMPARE(status, std::optional<int>(1));
}

QTEST_APPLESS_MAIN(CommandLineTest)

#include "test_command_line.moc"
