#ifndef QTTRANSLATION_H
#define QTTRANSLATION_H

#include <QString>

class QTranslator;

// Qt's own texts (file dialogs, standard buttons) in the fitter's language:
// the qtbase translations that Debian installs beside Qt (qttranslations5-l10n).
class QtTranslation
{
public:
    // "qtbase_ru" for LG_RU, and so on; the Chinese source texts (no code,
    // LG_CN or any other code) take "qtbase_zh_CN".
    static QString fileName(const QString &languageCode);
    // False when this system has no such translation; Qt's texts then stay English.
    static bool load(QTranslator *translator, const QString &languageCode);
};

#endif // QTTRANSLATION_H
