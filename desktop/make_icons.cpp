// Writes the window icon as the PNG files of the desktop's icon theme: the
// 32 x 32 picture itself and larger sizes scaled pixel by pixel, so that
// they stay crisp. Usage: make_icons OUTPUT_DIR

#include "shell/pictures.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QImage icon = tavikIconImage();
    for (int size : {32, 64, 128, 256}) {
        const QString dir = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        QDir().mkpath(dir);
        const QImage scaled =
            icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!scaled.save(dir + "/tavik.png")) {
            std::fprintf(stderr, "cannot write %s/tavik.png\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
