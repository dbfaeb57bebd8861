#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace plunio {

// One picture to make: an SVG source drawn into a PNG of a fixed pixel size.
struct RenderJob
{
    QString source;
    QString target;
    QSize size;
};

// Reads render lists and draws their jobs. A list is plain text, one job a line:
// "<source.svg>\t<target.png>\t<width>\t<height>"; blank lines and lines starting with '#'
// are skipped, relative paths are taken relative to the list's folder.
class SvgBatch
{
public:
    // Parses a list; returns false and fills errors() on a malformed line or an unreadable file.
    bool parse(const QString &listFile);
    bool parseText(const QString &text, const QString &baseDir);

    // Renders every job whose target is missing, older than its source or of another size (all
    // of them when force is set). Returns false when any job failed; the others are still made.
    bool renderAll(bool force = false);

    // Draws one SVG into a PNG of the given size (a JPEG for a target named .jpg, which must then
    // have no transparent pixel), written atomically. Returns an empty string on success, else
    // what went wrong.
    static QString render(const RenderJob &job);

    const QList<RenderJob> &jobs() const { return m_jobs; }
    const QStringList &errors() const { return m_errors; }
    int rendered() const { return m_rendered; }

private:
    QList<RenderJob> m_jobs;
    QStringList m_errors;
    int m_rendered = 0;
};

} // namespace plunio
