/*
 * A table turns the program's language codes into Qt's, which name the qtbase catalogue that is
 * loaded from Qt's translations folder.
 */
#include "qttranslation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace {
struct QtLanguage
{
    const char *code;
    const char *qtName;
};

const QtLanguage QtLanguages[] = {
    {"LG_EN", "en"},
    {"LG_RU", "ru"},
    {"LG_SP", "es"},
    {"LG_TU", "tr"},
};
} // namespace

QString QtTranslation::fileName(const QString &languageCode)
{
    for (const QtLanguage &language : QtLanguages) {
        if (languageCode == QLatin1String(language.code))
            return QStringLiteral("qtbase_") + QLatin1String(language.qtName);
    }
    // Any code without a row, an empty one included, gets the Chinese catalogue.
    return QStringLiteral("qtbase_zh_CN");
}

bool QtTranslation::load(QTranslator *translator, const QString &languageCode)
{
    // Qt's own folder, whatever the library paths say.
    return translator->load(fileName(languageCode), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}
