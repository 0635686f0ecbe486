#pragma once
// The main function of a test executable: the application object set up as
// the program sets it up (name, fonts), then the test class.

#include "shell/fonts.h"

#include <QApplication>
#include <QTest>

#define TAVIK_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv) {                                                              \
        QApplication app(argc, argv);                                                              \
        QApplication::setApplicationName("tavik");                                                 \
        installFontSubstitutes();                                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
