#pragma once

#include "dialogs/dialoglook.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>

namespace plunio {

// What the end-of-run dialogs read of the rest of the game: the situation their rules depend
// on, the translated texts, the style's pictures, and the sound player. The game supplies
// GameDialogEnvironment; tests supply their own.
class DialogEnvironment : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual DialogSituation situation() const = 0;
    // The text of a translation key (the key itself when it has none).
    virtual QString text(const QString &key) const = 0;
    // The picture's URL, empty when the style names none.
    virtual QUrl picture(const PictureRef &picture) const = 0;
    virtual void play(DialogSound sound) = 0;

signals:
    // Texts or pictures changed (another language): open dialogs look again.
    void changed();
};

} // namespace plunio
