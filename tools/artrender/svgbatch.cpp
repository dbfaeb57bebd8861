/*
 * Turns a text list of jobs into picture files. Parsing appends to m_jobs, and renderAll walks the
 * jobs in list order, skips targets that are up to date and hands the others to render, which
 * draws one SVG and encodes it. A bad line or a failed job is noted in m_errors and the work goes
 * on, so one run reports its failures together. Nothing here clears the lists: a second parse adds
 * to the first.
 */
#include "svgbatch.h"

#include "uikit/picturepixels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace plunio {

bool SvgBatch::parse(const QString &listFile)
{
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_errors << u"cannot read render list %1: %2"_s.arg(listFile, file.errorString());
        return false;
    }
    return parseText(QString::fromUtf8(file.readAll()), QFileInfo(listFile).absolutePath());
}

// Good lines become jobs even when others fail, so false does not mean that there is nothing to
// render. An empty baseDir stands for the current folder, and absolute paths ignore it.
bool SvgBatch::parseText(const QString &text, const QString &baseDir)
{
    const QDir base(baseDir);
    bool ok = true;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u'\t');
        bool wOk = false;
        bool hOk = false;
        // value() gives an empty string for a missing field, so a short line fails the number
        // check instead of reading past the end.
        const int w = parts.value(2).toInt(&wOk);
        const int h = parts.value(3).toInt(&hOk);
        if (parts.size() != 4 || !wOk || !hOk || w <= 0 || h <= 0 || w > 8192 || h > 8192) {
            m_errors << u"line %1: expected source, target, width and height: %2"_s.arg(i + 1).arg(line);
            ok = false;
            continue;
        }
        m_jobs.append({ base.absoluteFilePath(parts.at(0)), base.absoluteFilePath(parts.at(1)), QSize(w, h) });
    }
    return ok;
}

bool SvgBatch::renderAll(bool force)
{
    bool ok = true;
    for (const RenderJob &job : std::as_const(m_jobs)) {
        const QFileInfo src(job.source);
        // A job whose source is missing is not skipped, even if its target exists: it goes on to
        // render, which reports it.
        const QFileInfo dst(job.target);
        // up to date: newer than its source and already of the size the list asks for
        if (!force && dst.exists() && src.exists() && dst.lastModified() >= src.lastModified()
            && QImageReader(job.target).size() == job.size)
            continue;
        const QString error = render(job);
        if (!error.isEmpty()) {
            m_errors << error;
            ok = false;
        } else {
            ++m_rendered;
        }
    }
    return ok;
}

QString SvgBatch::render(const RenderJob &job)
{
    QSvgRenderer renderer(job.source);
    if (!renderer.isValid())
        return u"%1: not a valid SVG"_s.arg(job.source);

    QImage image(job.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves a gap.
    image.fill(Qt::transparent);
    {
        // The painter must be finished before the image is read and encoded, which the inner scope
        // ensures.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The drawing fills the whole image, so a source of other proportions is stretched.
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(job.size)));
    }

    QDir().mkpath(QFileInfo(job.target).absolutePath());
    // QSaveFile replaces the target in commit(). A return before that drops what was written and
    // leaves an earlier target as it was.
    QSaveFile out(job.target);
    if (!out.open(QIODevice::WriteOnly))
        return u"%1: %2"_s.arg(job.target, out.errorString());
    // A picture without a transparent pixel (the screens' background, the welcome and loading
    // pictures) may be stored as JPEG: it decodes several times faster than a PNG of the same
    // size, on the way to the first frame and to every level.
    const bool jpeg = QFileInfo(job.target).suffix().compare(u"jpg"_s, Qt::CaseInsensitive) == 0;
    if (jpeg && hasTransparentPixel(image))
        return u"%1: has transparent pixels, which a JPEG cannot keep; store it as PNG"_s.arg(job.target);
    const bool saved = jpeg ? image.convertToFormat(QImage::Format_RGB32).save(&out, "JPG", 95)
                            : image.convertToFormat(QImage::Format_ARGB32).save(&out, "PNG");
    if (!saved)
        return u"%1: %2 encoding failed"_s.arg(job.target, jpeg ? u"JPEG"_s : u"PNG"_s);
    if (!out.commit())
        return u"%1: %2"_s.arg(job.target, out.errorString());
    return {};
}

} // namespace plunio
