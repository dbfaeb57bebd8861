// artrender: draws SVG picture sources into PNG files of given pixel sizes.
//
//   artrender [--force] <render-list>          every job of a list (see SvgBatch)
//   artrender <source.svg> <target.png> <w> <h>  one picture
//
// Exits with 1 when any picture could not be made, naming each failure on stderr.
#include "svgbatch.h"

#include <QGuiApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    // Text in the few localised pictures needs the font system, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool force = args.removeAll(u"--force"_s) > 0;
    QTextStream err(stderr);

    plunio::SvgBatch batch;
    bool ok = false;
    if (args.size() == 1) {
        ok = batch.parse(args.first());
        ok = batch.renderAll(force) && ok;
    } else if (args.size() == 4) {
        ok = batch.parseText(args.join(u'\t'), QString()) && batch.renderAll(true);
    } else {
        err << "usage: artrender [--force] <render-list> | <source.svg> <target.png> <width> <height>\n";
        return 2;
    }
    for (const QString &e : batch.errors())
        err << "artrender: " << e << "\n";
    return ok ? 0 : 1;
}
