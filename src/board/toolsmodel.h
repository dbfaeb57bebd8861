#pragma once

#include "board/levelserializable.h"

#include <QtCore/QAbstractListModel>

namespace plunio {

// Which palette categories and blocks the level offers (level key "availableTools"): eight
// categories in a fixed order, each with `active` and `blocksActive`, a comma-separated "0"/"1"
// flag per block of the category. The flags are held as booleans; the text is made for the file
// and the views.
class ToolsModel : public QAbstractListModel, public LevelSerializable
{
    Q_OBJECT
    // Number of categories (8, more when a file lists more).
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Bumped at every change, so QML bindings on the getters below re-evaluate.
    Q_PROPERTY(int revision READ revision NOTIFY toolsChanged)

public:
    struct Category {
        QString name;
        bool active = true;
        // One flag per block; none for a category whose file text is empty ("").
        QList<bool> blocks;
        int blocksCount = 0;
        bool paramsInF = false;

        // The file's text: "1" or "0" per flag, joined by commas.
        QString blocksActive() const;
        // Reads a file's text: "0" (or an empty entry) is off, anything else on; "" is no flag.
        static QList<bool> flagsOf(const QString &text);
    };
    enum Roles { NameRole = Qt::UserRole + 1, ActiveRole, BlocksActiveRole, BlocksCountRole, ParamsInFRole };

    explicit ToolsModel(QObject *parent = nullptr);

    int count() const { return int(m_categories.size()); }
    int revision() const { return m_revision; }
    const QList<Category> &categories() const { return m_categories; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE bool getActive(const QString &name) const;
    Q_INVOKABLE QVariantList getActiveBlocks(const QString &name) const;
    Q_INVOKABLE void changeBlockVisibility(const QString &category, int index);
    Q_INVOKABLE void changeCategoryVisibility(const QString &category);
    Q_INVOKABLE bool isParamsInFunctionIsAvailable() const;
    Q_INVOKABLE void changeParamsInFunctionAvailable();
    // True when the drop block (entry 7 of "action") is "1".
    Q_INVOKABLE bool isBombAvailable() const;
    // Every category inactive, every block flag "1", functions without parameters.
    Q_INVOKABLE void reset();
    Q_INVOKABLE QVariantList serialize() const;
    Q_INVOKABLE void deserialize(const QVariantList &tools);

    QString validateLevelValue(const QJsonValue &value) const override;
    void deserializeLevelValue(const QJsonValue &value) override;
    QJsonValue serializeLevelValue() const override;

signals:
    void countChanged();
    void toolsChanged();

private:
    int find(const QString &name) const;
    void changed();

    QList<Category> m_categories;
    int m_revision = 0;
};

} // namespace plunio
