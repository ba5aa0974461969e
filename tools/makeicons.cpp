// Writes the icon's sizes, drawn by the program's own icon code:
//   makeicons FOLDER       PNGs for installing on Linux, in the hicolor theme's
//                          layout (FOLDER/<size>x<size>/apps/org.quotra.Quotra.png)
//   makeicons --ico FILE   a Windows icon file, its sizes stored as PNG

#include "desktop/quotraicon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

bool writepngs(const QString &root)
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder) || !quotra::painticon(size).save(folder + "/org.quotra.Quotra.png"))
            return false;
    }
    return true;
}

void put16(QByteArray &out, int value)
{
    char bytes[2];
    qToLittleEndian(quint16(value), bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, qint64 value)
{
    char bytes[4];
    qToLittleEndian(quint32(value), bytes);
    out.append(bytes, 4);
}

// An ICO file: a six-byte header, a sixteen-byte entry for each size, then the
// images, which Windows Vista and later read as PNG.
bool writeico(const QString &file)
{
    const int sizes[] = {16, 24, 32, 48, 64, 256};
    std::vector<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!quotra::painticon(size).save(&buffer, "PNG"))
            return false;
        images.push_back(png);
    }
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon
    put16(out, int(images.size()));
    qint64 offset = 6 + 16 * qint64(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        out.append(char(size == 256 ? 0 : size)); // 0 stands for 256
        out.append(char(size == 256 ? 0 : size));
        out.append(char(0)); // no palette
        out.append(char(0));
        put16(out, 1);  // colour planes
        put16(out, 32); // bits per pixel
        put32(out, images[i].size());
        put32(out, offset);
        offset += images[i].size();
    }
    for (const QByteArray &png : images)
        out.append(png);
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool ico = argc == 3 && QByteArray(argv[1]) == "--ico";
    if (argc != 2 && !ico) {
        std::fprintf(stderr, "usage: makeicons FOLDER | makeicons --ico FILE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString target = QString::fromLocal8Bit(argv[argc - 1]);
    if (!(ico ? writeico(target) : writepngs(target))) {
        std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(target));
        return 1;
    }
    return 0;
}
