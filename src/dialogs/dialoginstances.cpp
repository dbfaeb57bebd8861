/*
 * Keeps the fixed table that ties a dialog's kind and finish state to its object name, plus the
 * mapping from kind to view document. Both lookups scan this table from the top and return a copy
 * of the matching row. No pair and no name occurs twice, so the first match is the only one; a new
 * row has to keep it that way.
 */
#include "dialogs/dialoginstances.h"

using namespace Qt::StringLiterals;

namespace plunio {

QString dialogDocument(DialogKind kind)
{
    // There is no default case, so compilers that warn about unhandled enum values can point out a
    // new kind here. The empty string below is left for values outside the enum.
    switch (kind) {
    case DialogKind::Finish: return u"ViewLevelFinish.qml"_s;
    case DialogKind::Unfinished: return u"ViewLevelUnfinished.qml"_s;
    case DialogKind::WrongCode: return u"ViewLevelWrongCode.qml"_s;
    case DialogKind::TooLongCode: return u"ViewTooLongCode.qml"_s;
    case DialogKind::DescribedError: return u"ViewLevelDescriptedError.qml"_s;
    case DialogKind::FailCode: return u"ViewFailCode.qml"_s;
    case DialogKind::ServerError: return u"ViewServerError.qml"_s;
    }
    return {};
}

const QList<DialogInstance> &dialogInstances()
{
    using K = DialogKind;
    using S = FinishState;
    // Built once at the first call and kept until the program ends, so the returned reference
    // stays valid for callers.
    static const QList<DialogInstance> instances = {
        {K::Unfinished, S::None, u"gameOverPopup"_s},
        {K::Finish, S::MenuNext, u"winPopup"_s},
        {K::Finish, S::MenuNextGhost, u"winPopupGhost"_s},
        {K::Finish, S::OnlyReturn, u"winOnlyReturnPopup"_s},
        {K::Finish, S::Client, u"winPopupForClient"_s},
        {K::Finish, S::ClientGhost, u"winPopupGhostForClient"_s},
        {K::Finish, S::Draw, u"drawPopup"_s},
        {K::Finish, S::Lose, u"losePopup"_s},
        {K::Finish, S::LoseCollect, u"loseCollectPopup"_s},
        {K::Finish, S::LoseGhost, u"losePopupGhost"_s},
        {K::Finish, S::LoseClient, u"loseForClient"_s},
        {K::Finish, S::LoseCollectClient, u"loseCollectForClient"_s},
        {K::Finish, S::LoseGhostClient, u"loseGhostForClient"_s},
        {K::Finish, S::DrawClient, u"drawForClient"_s},
        {K::WrongCode, S::None, u"errorPopup"_s},
        {K::TooLongCode, S::None, u"tooLongCodePopup"_s},
        {K::DescribedError, S::None, u"descriptedErrorPopup"_s},
        {K::FailCode, S::None, u"viewFailCode"_s},
        {K::ServerError, S::None, u"viewServerError"_s},
    };
    return instances;
}

std::optional<DialogInstance> dialogInstance(DialogKind kind, FinishState state)
{
    for (const DialogInstance &instance : dialogInstances()) {
        // Both parts must match: Finish with None finds no row, and neither does WrongCode with
        // Draw.
        if (instance.kind == kind && instance.state == state)
            return instance;
    }
    return std::nullopt;
}

std::optional<DialogInstance> dialogInstanceNamed(QStringView objectName)
{
    for (const DialogInstance &instance : dialogInstances()) {
        // The comparison is exact and case-sensitive, so "WinPopup" does not find "winPopup".
        if (instance.objectName == objectName)
            return instance;
    }
    return std::nullopt;
}

} // namespace plunio
