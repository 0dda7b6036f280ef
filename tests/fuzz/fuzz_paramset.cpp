// A .set file through the codec and the loader, without a link: a file is loaded
// exactly when it decodes and some line of it is one a set holds; a refusal has a
// reason and changes nothing; whatever a load leaves in the mirror is saved and
// reloads unchanged.
#include "ecuvariables.h"
#include "fuzzcheck.h"
#include "namelists.h"
#include "paramsetcodec.h"
#include "paramsetfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray decoded(const QString &path)
{
    QByteArray text;
    QString error;
    FUZZ_CHECK(ParamSetCodec::decode(readAll(path), &text, &error));
    return text;
}

// Whether a line of the text names a variable of the parameter list with values a
// set can give it: what a load can use.
bool holdsASetting(const QByteArray &text, const EcuVariables &variables)
{
    QStringList badLines;
    for (const ParamLine &line : ParamSetCodec::parseText(text, &badLines)) {
        if (variables.varTable().contains(line.name) && NameLists::paramNames().contains(line.name))
            return true;
    }
    return false;
}

// A saved set, as its text.
QByteArray savedText(EcuVariables &variables, const QString &path)
{
    FUZZ_CHECK(ParamSetFiles(variables).saveParamSet(path));
    return decoded(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const EcuVariables fresh = [] {
        FuzzCheck::quiet();
        return EcuVariables();
    }();
    FUZZ_CHECK(dir.isValid());
    const QByteArray content(reinterpret_cast<const char *>(data), int(size));

    QByteArray text;
    QString error;
    const bool decodes = ParamSetCodec::decode(content, &text, &error);
    FUZZ_CHECK(decodes == error.isEmpty());
    if (decodes) {
        // Every text the codec gives back is written and read again the same.
        QString again;
        QByteArray reread;
        FUZZ_CHECK(ParamSetCodec::decode(ParamSetCodec::encode(text), &reread, &again) && reread == text);
    } else {
        FUZZ_CHECK(text.isEmpty());
    }

    const QString input = dir.filePath(QStringLiteral("input.set"));
    QFile file(input);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    EcuVariables loaded = fresh;
    const ParamSetLoad load = ParamSetFiles(loaded).loadParamSet(input);
    const bool accepted = load.loaded();
    FUZZ_CHECK(accepted == (decodes && holdsASetting(text, fresh)));
    FUZZ_CHECK(accepted || !load.error.isEmpty());
    if (!accepted) {
        FUZZ_CHECK(loaded.ecuMemMirror() == fresh.ecuMemMirror());
        return 0;
    }

    const QString saved = dir.filePath(QStringLiteral("saved.set"));
    const QByteArray first = savedText(loaded, saved);
    EcuVariables reloaded = fresh;
    FUZZ_CHECK(ParamSetFiles(reloaded).loadParamSet(saved).loaded());
    FUZZ_CHECK(savedText(reloaded, dir.filePath(QStringLiteral("resaved.set"))) == first);
    return 0;
}
