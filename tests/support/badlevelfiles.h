#pragma once

// Level files no reader may take, each made from a sound level and named by its fault as a
// designer would meet it: the level editor's Open and the level checker are tested on the same
// table.
#include "board/levelerror.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QList>

#include <ctime>

namespace plunio::test {

// The processor time this process has taken since it was made, in milliseconds: how long a
// refusal takes, whatever else the machine is busy with.
class CpuClock
{
public:
    qint64 elapsed() const { return qint64(std::clock() - m_start) * 1000 / CLOCKS_PER_SEC; }

private:
    std::clock_t m_start = std::clock();
};

struct BadLevelFile
{
    QByteArray row;
    QByteArray bytes;
    LevelError::Kind kind;
    // The key the fault lies in ("" for a fault of the whole file).
    QString key;
};

inline QByteArray compactLevel(const QJsonObject &level)
{
    return QJsonDocument(level).toJson(QJsonDocument::Compact);
}

// A board of `columns` x `rows` floor fields.
inline QJsonObject floorBoard(int columns, int rows)
{
    QJsonArray fields;
    const QJsonObject floor{{QStringLiteral("type"), QStringLiteral("EMPTY")}, {QStringLiteral("image"), QStringLiteral("image-1a.png")}};
    for (int i = 0; i < columns * rows; ++i)
        fields.append(floor);
    return {{QStringLiteral("columns"), columns}, {QStringLiteral("rows"), rows}, {QStringLiteral("fields"), fields}};
}

// `sound` with the first block of its reference solution changed by `change`.
template<typename Change>
QJsonObject withFirstBlock(QJsonObject sound, const QString &program, const QString &type, Change change)
{
    QJsonObject code = sound.value(program).toObject();
    QJsonArray blocks = code.value(QStringLiteral("blocks")).toArray();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QJsonObject block = blocks.at(i).toObject();
        if (block.value(QStringLiteral("type")).toString() == type) {
            change(block);
            blocks.replace(i, block);
            break;
        }
    }
    code.insert(QStringLiteral("blocks"), blocks);
    sound.insert(program, code);
    return sound;
}

// The reference solution of `sound` with its first counted loop repeated -2 times.
inline QJsonObject negativeLoop(const QJsonObject &sound)
{
    return withFirstBlock(sound, QStringLiteral("validCode"), QStringLiteral("RepeatLoopBlock"),
                          [](QJsonObject &b) { b.insert(QStringLiteral("repeats"), -2); })
        .value(QStringLiteral("validCode"))
        .toObject();
}

// The table, made from `sound`, a level whose reference solution has a counted loop.
inline QList<BadLevelFile> badLevelFiles(const QJsonObject &sound)
{
    using K = LevelError::Kind;
    const QByteArray bytes = compactLevel(sound);
    QList<BadLevelFile> files{
        {"an empty file", QByteArray(), K::Empty, {}},
        {"a file of spaces and line ends", QByteArray("  \n\t\n"), K::Empty, {}},
        {"half a level file", bytes.left(bytes.size() / 2), K::NotJson, {}},
        {"a file of words", QByteArray("not a level at all"), K::NotJson, {}},
        {"a list instead of a level", QByteArray("[1, 2, 3]"), K::NotALevel, {}},
        {"JSON without a board", QByteArray("{\"name\": \"level\"}"), K::NotALevel, {}},
    };
    for (const QString &key : sound.keys()) {
        QJsonObject wrong = sound;
        wrong.insert(key, 7);
        files.append({"\"" + key.toUtf8() + "\" written as a number", compactLevel(wrong), K::WrongType, key});
    }
    QJsonObject huge = sound;
    huge.insert(QStringLiteral("board"), QJsonObject{{QStringLiteral("columns"), 1000}, {QStringLiteral("rows"), 1000},
                                                    {QStringLiteral("fields"), QJsonArray()}});
    files.append({"a board of 1000 x 1000 fields", compactLevel(huge), K::BoardTooLarge, QStringLiteral("board")});
    QJsonObject large = sound;
    large.insert(QStringLiteral("board"), floorBoard(300, 300));
    files.append({"a board of 300 x 300 fields, each written out", compactLevel(large), K::BoardTooLarge,
                  QStringLiteral("board")});
    files.append({"a level file of 20 MB", bytes + QByteArray(20 * 1000 * 1000 - bytes.size(), ' '), K::TooLarge, {}});

    QJsonObject turned = sound;
    QJsonObject board = turned.value(QStringLiteral("board")).toObject();
    QJsonArray fields = board.value(QStringLiteral("fields")).toArray();
    QJsonObject first = fields.at(0).toObject();
    first.insert(QStringLiteral("orientation"), 1e300);
    fields.replace(0, first);
    board.insert(QStringLiteral("fields"), fields);
    turned.insert(QStringLiteral("board"), board);
    files.append({"a field turned 1e300 times", compactLevel(turned), K::BadValue, QStringLiteral("board")});
    // The starting program: the solution with a loop repeated -2 times in its place.
    QJsonObject repeated = sound;
    repeated.insert(QStringLiteral("engineCode"), negativeLoop(sound));
    files.append({"a loop of the starting program repeated -2 times", compactLevel(repeated), K::BadValue,
                  QStringLiteral("engineCode")});
    QJsonObject mode = sound;
    QJsonArray settings = mode.value(QStringLiteral("settings")).toArray();
    settings.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("mode")}, {QStringLiteral("modeNumber"), 9},
                                {QStringLiteral("isCoop"), false}});
    mode.insert(QStringLiteral("settings"), settings);
    files.append({"a two-player mode that names no mission", compactLevel(mode), K::BadValue, QStringLiteral("settings")});
    return files;
}

} // namespace plunio::test
