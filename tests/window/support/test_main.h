#pragma once
// The main function of a window test executable: the application object set
// up as the program sets it up, then the test class.

#include "shell/start/application.h"

#include <QApplication>
#include <QTest>

#define TAVIK_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char** argv) {                                                              \
        QApplication app(argc, argv);                                                              \
        SetUpApplication();                                                                        \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
