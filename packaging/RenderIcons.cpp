// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: writes the program icon, drawn in code, as the icon theme files
//   DIR/scalable/apps/ID.svg and DIR/NxN/apps/ID.png for every size N given.
#include "common/Icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// False when the painter cannot start on the file or cannot finish; main then stops with exit code
// 1.
bool zWriteSvg(const QIcon &icon, const QString &strFile)
{
    constexpr int kSide = 256;
    QSvgGenerator svg;
    svg.setFileName(strFile);
    svg.setSize(QSize(kSide, kSide));
    // The view box matches the size, so one drawing unit is one pixel at the nominal 256 and the
    // picture scales from there.
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(QStringLiteral("Lumvik"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    icon.paint(&p, QRect(0, 0, kSide, kSide));
    return p.end();
}

bool zWritePng(const QIcon &icon, int wSize, const QString &strFile)
{
    QImage image(wSize, wSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so whatever the icon leaves unpainted must be
    // cleared first.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        icon.paint(&p, image.rect());
    }
    return image.save(strFile, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before the icon is made and painted; it also takes Qt's own options out of the
    // arguments.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s DIR ID SIZE...\n", qPrintable(args.value(0)));
        return 2;
    }
    const QString dir = args.at(1);
    const QString id = args.at(2);
    const QIcon icon = modCommon::icon(modCommon::Icon::Tool);

    // Makes the folder as a side effect; if that fails, the write that follows reports it.
    const auto target = [&](const QString &sub, const QString &suffix) {
        QDir().mkpath(dir + QLatin1Char('/') + sub + QStringLiteral("/apps"));
        return dir + QLatin1Char('/') + sub + QStringLiteral("/apps/") + id + suffix;
    };
    if (!zWriteSvg(icon, target(QStringLiteral("scalable"), QStringLiteral(".svg")))) {
        std::fprintf(stderr, "cannot write the SVG icon\n");
        return 1;
    }
    for (const QString &arg : args.mid(3)) {
        bool ok = false;
        const int size = arg.toInt(&ok);
        // The checks run left to right, so a bad size creates no folder; 48 gives
        // DIR/48x48/apps/ID.png. Sizes written before a failure stay.
        if (!ok || size <= 0 || !zWritePng(icon, size, target(QStringLiteral("%1x%1").arg(size), QStringLiteral(".png")))) {
            std::fprintf(stderr, "cannot write the icon of size %s\n", qPrintable(arg));
            return 1;
        }
    }
    return 0;
}
