/*
 * Holds one of two fixed message texts, chosen from construction on, so OK always has an answer.
 */
#include "dialogs/messagecreatormodel.h"

using namespace Qt::StringLiterals;

namespace plunio {

MessageCreatorModel::MessageCreatorModel(Scheduler &scheduler, QObject *parent)
    : PlainDialog(scheduler, parent)
    , m_current(u"1"_s)
{
}

QStringList MessageCreatorModel::choices() { return {u"1"_s, u"2"_s}; }

void MessageCreatorModel::setCurrent(const QString &current)
{
    // Unlisted text leaves the choice alone and emits nothing.
    if (current == m_current || !choices().contains(current))
        return;
    m_current = current;
    emit valueChanged();
}

} // namespace plunio
