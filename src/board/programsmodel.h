#pragma once

#include "board/levelserializable.h"
#include "board/recordlistmodel.h"

#include <QtCore/QJsonArray>

namespace plunio {

// The legacy program list of a level (level key "programsQueue"): entries {_id, name, code},
// kept and written back; nothing else reads them.
class ProgramsModel : public RecordListModel, public LevelSerializable
{
    Q_OBJECT
public:
    explicit ProgramsModel(QObject *parent = nullptr);

    Q_INVOKABLE QVariantList serialize() const { return serializeLevelValue().toArray().toVariantList(); }
    Q_INVOKABLE void deserialize(const QVariantList &list);

    QString validateLevelValue(const QJsonValue &value) const override;
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

    // The fields an entry is written with, and those of its code entries.
    static QStringList entryFields(bool functions);
    static QStringList codeFields();
    // Shared by the program and function lists.
    static QString validateList(const QJsonValue &value, const QString &what);
    static QJsonArray writeList(const QList<QVariantMap> &records, bool functions);

protected:
    ProgramsModel(QStringList roles, QObject *parent);
};

} // namespace plunio
