// The integer grammar of the edit boxes, and its 32-bit range.

#include "shell/platform.h"
#include "support/test_main.h"

#include <QObject>
#include <QTest>

#include <string>

// Runs TextToInt and IntToText over tables of texts and numbers. Qt Test finds the private slots
// by name and calls converts, rejects and intToText once for each row of the _data slot of the
// same name, while hugeTexts has no table and runs once.
class TextToIntTest : public QObject {
    Q_OBJECT

  private slots:
    void converts_data();
    void converts();
    void rejects_data();
    void rejects();
    void hugeTexts();
    void intToText_data();
    void intToText();
};

// Accepted texts are leading blanks, an optional sign, an optional hex prefix ($, x or 0x, the x
// in either case) and then digits. For $1F that gives 1 * 16 + 15 = 31.
void TextToIntTest::converts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "800" << 800;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("leading zeros") << "0007" << 7;
    QTest::newRow("leading blanks") << "   42" << 42;
    QTest::newRow("plus") << "+13" << 13;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("blanks then sign") << "  -5" << -5;
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("x hex") << "x1f" << 31;
    QTest::newRow("X hex") << "XfF" << 255;
    QTest::newRow("0x hex") << "0x10" << 16;
    QTest::newRow("0X hex") << "0XAb" << 171;
    QTest::newRow("signed hex") << "-$10" << -16;
    QTest::newRow("signed 0x hex") << "+0x7" << 7;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int: its
    // negation would have a wider type, and a row's value must match the type of its column.
    QTest::newRow("smallest") << "-2147483648" << (-2147483647 - 1);
    QTest::newRow("largest hex") << "$7FFFFFFF" << 2147483647;
    QTest::newRow("smallest hex") << "-$80000000" << (-2147483647 - 1);
    QTest::newRow("zero then x is hex, not 0") << "0x0" << 0;
}

void TextToIntTest::converts() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TextToInt(text.toStdString()), value);
}

void TextToIntTest::rejects_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("trailing blank") << "7 ";
    QTest::newRow("blank after sign") << "- 7";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("plus alone") << "+";
    QTest::newRow("two signs") << "--7";
    QTest::newRow("letter") << "a";
    QTest::newRow("digits then letter") << "12a";
    QTest::newRow("dollar alone") << "$";
    QTest::newRow("x alone") << "x";
    QTest::newRow("0x alone") << "0x";
    QTest::newRow("hex digit not hex") << "$G";
    QTest::newRow("decimal with hex digit") << "1F";
    QTest::newRow("two prefixes") << "0x$1";
    QTest::newRow("tab is no blank") << "\t7";
    QTest::newRow("one past largest") << "2147483648";
    QTest::newRow("one past smallest") << "-2147483649";
    // Hex has the same range as decimal and does not wrap: $80000000 is refused rather than read
    // as -2147483648, though -$80000000 is accepted.
    QTest::newRow("hex past largest") << "$80000000";
    QTest::newRow("hex all ones") << "$FFFFFFFF";
    QTest::newRow("decimal point") << "1.5";
    // In UTF-8 this one character is three bytes, none of them an ASCII digit.
    QTest::newRow("full-width digit") << "７";
}

void TextToIntTest::rejects() {
    QFETCH(QString, text);
    const std::string raw = text.toStdString();
    try {
        TextToInt(raw);
        // Reached only when TextToInt returned without throwing.
        QFAIL("accepted");
    } catch (const ConversionError& error) {
        // The error must carry the whole input unchanged, blanks and sign included.
        QCOMPARE(error.text(), raw);
    }
}

// A megabyte of text: zeros are still a small number, digits overflow, and
// neither takes long or keeps less than the whole text in the error.
void TextToIntTest::hugeTexts() {
    std::string zeros(1 << 20, '0');
    // 1048575 zeros and then a 9: a limit on the number of digits rather than on the value would
    // fail here.
    zeros.back() = '9';
    QCOMPARE(TextToInt(zeros), 9);
    const std::string nines(1 << 20, '9');
    try {
        TextToInt(nines);
        QFAIL("accepted");
    } catch (const ConversionError& error) {
        QCOMPARE(error.text().size(), nines.size());
    }
}

void TextToIntTest::intToText_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 1050 << "1050";
    QTest::newRow("negative") << -30 << "-30";
    QTest::newRow("smallest") << (-2147483647 - 1) << "-2147483648";
}

void TextToIntTest::intToText() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(IntToText(value)), text);
}

TAVIK_TEST_MAIN(TextToIntTest)
#include "test_text_to_int.moc"
