// One save under a file-size limit, for the tests that a save failing part-way
// keeps the old file and says so:
//   limitedsave <limit in bytes, 0 for none> <writer> <arguments>
// with the writers
//   bytes <target> <count> <writes>   the pattern's first count bytes in that many
//                                     writes, all tried whatever the first gave
//   paramset <target>                 the parameter set of a fresh memory mirror
//   scope <target> <samples>          a recording of one channel with that many samples
//   workfile <app folder> <firmware>  the firmware's work file in that folder
// It ends with LimitedSave::Saved, Refused (the writer's reason on its error
// output) or WrongUse.
#include "appfolder.h"
#include "checkedsavefile.h"
#include "ecuvariables.h"
#include "filesizelimit.h"
#include "limitedsaverun.h"
#include "paramsetfiles.h"
#include "s19parser.h"
#include "scoperecordfile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace {

QString writeBytes(const QString &target, int count, int writes)
{
    const QByteArray bytes = LimitedSave::pattern(count);
    const int piece = (count + writes - 1) / writes;
    CheckedSaveFile file(target);
    if (file.open()) {
        for (int done = 0; done < count; done += piece)
            file.write(bytes.mid(done, piece));
        file.commit();
    }
    return file.errorString();
}

QString saveParamSet(const QString &target)
{
    EcuVariables variables;
    QString error;
    ParamSetFiles(variables).saveParamSet(target, &error);
    return error;
}

QString saveRecording(const QString &target, int samples)
{
    const QVector<ScopeRecordLine> lines{{QStringLiteral("Eng_EngCircleAver_Speed"), QVector<double>(samples, 850.5)}};
    return ScopeRecordFile::write(target, lines);
}

QString writeWorkFile(const QString &appFolder, const QString &firmware)
{
    AppFolder::setPath(appFolder);
    const S19Parser parser(firmware);
    return parser.hasError() ? parser.errorString() : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString writer = args.value(1);
    bool limitOk = false;
    const qint64 limit = args.value(0).toLongLong(&limitOk);
    std::unique_ptr<FileSizeLimit> held;
    if (limitOk && limit > 0)
        held = std::make_unique<FileSizeLimit>(limit);
    if (!limitOk || (held && !held->isActive())) {
        std::fprintf(stderr, "limitedsave: no file-size limit set\n");
        return LimitedSave::WrongUse;
    }

    QString error;
    if (writer == QLatin1String("bytes") && args.size() == 5)
        error = writeBytes(args.at(2), args.at(3).toInt(), qMax(1, args.at(4).toInt()));
    else if (writer == QLatin1String("paramset") && args.size() == 3)
        error = saveParamSet(args.at(2));
    else if (writer == QLatin1String("scope") && args.size() == 4)
        error = saveRecording(args.at(2), args.at(3).toInt());
    else if (writer == QLatin1String("workfile") && args.size() == 4)
        error = writeWorkFile(args.at(2), args.at(3));
    else {
        std::fprintf(stderr, "limitedsave: unknown writer or wrong arguments\n");
        return LimitedSave::WrongUse;
    }
    if (error.isEmpty())
        return LimitedSave::Saved;
    // The reasons are the program's own texts, in Chinese, whatever the locale.
    std::fprintf(stderr, "%s\n", qUtf8Printable(error));
    return LimitedSave::Refused;
}
