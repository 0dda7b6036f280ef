// The four translations: every text of the program translated, formats and western punctuation kept, the .qm
// files, the help folder and the folders for the fitter's files built beside the program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QStringList Codes = {"LG_EN", "LG_RU", "LG_SP", "LG_TU"};

QString committedTs(const QString &code)
{
    return QStringLiteral(GAVRO_SOURCE_DIR "/src/resources/translations/%1.ts").arg(code);
}

struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
};

// Every message of a Qt Linguist file; false when it cannot be read whole.
bool readTs(const QString &path, QList<TsMessage> &messages, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = TsMessage{context, QString(), QString(), QString()};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    error = xml.errorString();
    return !xml.hasError();
}

QString where(const TsMessage &message)
{
    return QStringLiteral("%1 \"%2\" -> \"%3\"").arg(message.context, message.source, message.translation);
}

// The parts of a text that a translation must carry over unchanged.
QStringList placeholders(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

QStringList numbersAndUnits(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\d+(\\.\\d+)?|°CA|°C|℃|\\b(ms|us|bar|Bar|rpm|kmh|RPM|V|h:m:s)\\b|<[^>]*>|\\n"));
    QStringList found;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextFinished_data();
    void everyTextFinished();
    void formatsKept_data();
    void formatsKept();
    void westernPunctuation_data();
    void westernPunctuation();
    void builtFilesHoldEveryTranslation_data();
    void builtFilesHoldEveryTranslation();
    void downloadSuccessReadsAlike_data();
    void downloadSuccessReadsAlike();
    void helpFolderPlaced();
    void fittersFolderPlaced_data();
    void fittersFolderPlaced();

private:
    QTemporaryDir m_updated;
};

// lupdate's view of the sources now, in copies of the committed files.
void TestTranslations::initTestCase()
{
    QVERIFY(m_updated.isValid());
    for (const QString &code : Codes)
        QVERIFY(QFile::copy(committedTs(code), m_updated.filePath(code + ".ts")));
    QProcess update;
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral("bash"),
                 {QStringLiteral(GAVRO_SOURCE_DIR "/scripts/update-translations"), m_updated.path()});
    QVERIFY2(update.waitForFinished(240000), qPrintable(update.errorString()));
    const QString output = QString::fromUtf8(update.readAll());
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0, qPrintable(output));
}

void TestTranslations::everyTextFinished_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : Codes)
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslations::everyTextFinished()
{
    QFETCH(QString, code);
    QList<TsMessage> messages;
    QString error;
    QVERIFY2(readTs(m_updated.filePath(code + ".ts"), messages, error), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QStringList untranslated;
    for (const TsMessage &message : messages) {
        if (!message.type.isEmpty() || message.translation.isEmpty())
            untranslated << where(message);
    }
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("%1 texts without a finished translation in %2.ts (scripts/update-translations, "
                                       "then translate them):\n  %3")
                            .arg(untranslated.size())
                            .arg(code, untranslated.join("\n  "))));
}

void TestTranslations::formatsKept_data()
{
    everyTextFinished_data();
}

// Placeholders, numbers, units, markup and the blanks at either end (texts are joined to others) stay.
void TestTranslations::formatsKept()
{
    QFETCH(QString, code);
    QList<TsMessage> messages;
    QString error;
    QVERIFY2(readTs(committedTs(code), messages, error), qPrintable(error));

    QStringList changed;
    for (const TsMessage &message : messages) {
        const QString &s = message.source;
        const QString &t = message.translation;
        QStringList wanted = numbersAndUnits(s);
        QStringList got = numbersAndUnits(t);
        bool numbersCarried = true;
        for (const QString &part : wanted)
            numbersCarried &= got.removeOne(part);
        // The full-width colon and bracket carry their own space: the translation ends in ":" or opens
        // with "(", with or without a blank.
        const bool colonEnd = s.endsWith(QChar(0xFF1A));
        const bool bracketStart = s.startsWith(QChar(0xFF08));
        const bool blanksKept = s.isEmpty() == t.isEmpty()
            && (s.isEmpty()
                || ((bracketStart ? t.trimmed().startsWith('(') : s.front().isSpace() == t.front().isSpace())
                    && (colonEnd ? t.trimmed().endsWith(':') : s.back().isSpace() == t.back().isSpace())));
        if (placeholders(s) != placeholders(t) || !numbersCarried || !blanksKept)
            changed << where(message);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("%1.ts:\n  %2").arg(code, changed.join("\n  "))));
}

void TestTranslations::westernPunctuation_data()
{
    everyTextFinished_data();
}

// The Chinese source's full-width brackets become ASCII ones, and words stand one blank apart.
void TestTranslations::westernPunctuation()
{
    QFETCH(QString, code);
    QList<TsMessage> messages;
    QString error;
    QVERIFY2(readTs(committedTs(code), messages, error), qPrintable(error));

    QStringList wrong;
    for (const TsMessage &message : messages) {
        const QString &t = message.translation;
        if (t.contains(QChar(0xFF08)) || t.contains(QChar(0xFF09)) || t.trimmed().contains(QLatin1String("  ")))
            wrong << where(message);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1.ts:\n  %2").arg(code, wrong.join("\n  "))));
}

void TestTranslations::builtFilesHoldEveryTranslation_data()
{
    everyTextFinished_data();
}

// The build compiled each file beside the program, where the start-up loads it from.
void TestTranslations::builtFilesHoldEveryTranslation()
{
    QFETCH(QString, code);
    const QString built = QStringLiteral(GAVRO_PROGRAM_DIR "/language/%1/%1.qm").arg(code);
    QTranslator translator;
    QVERIFY2(translator.load(built), qPrintable(built));

    QList<TsMessage> messages;
    QString error;
    QVERIFY2(readTs(committedTs(code), messages, error), qPrintable(error));
    QStringList wrong;
    for (const TsMessage &message : messages) {
        const QString got = translator.translate(message.context.toUtf8(), message.source.toUtf8());
        if (got != message.translation)
            wrong << where(message) + QStringLiteral(" but the .qm gives \"%1\"").arg(got);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TestTranslations::downloadSuccessReadsAlike_data()
{
    everyTextFinished_data();
}

// The update dialog knows a download has succeeded when the engine's status reads its own "下载成功".
void TestTranslations::downloadSuccessReadsAlike()
{
    QFETCH(QString, code);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(GAVRO_PROGRAM_DIR "/language/%1/%1.qm").arg(code)));
    const QString engine = translator.translate("CCPAgreement", "下载成功");
    QVERIFY(!engine.isEmpty());
    QCOMPARE(translator.translate("Update", "下载成功"), engine);
}

// Every file of the guide, in both languages, beside the program as written.
void TestTranslations::helpFolderPlaced()
{
    const QDir sources(QStringLiteral(GAVRO_SOURCE_DIR "/src/resources/helpDoc"));
    const QStringList names = sources.entryList(QDir::Files);
    QVERIFY(names.contains("guide_en.html"));
    QVERIFY(names.contains("guide_zh.html"));
    for (const QString &name : names) {
        QFile source(sources.filePath(name));
        QFile placed(QStringLiteral(GAVRO_PROGRAM_DIR "/helpDoc/") + name);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY2(placed.open(QIODevice::ReadOnly), qPrintable(placed.fileName()));
        const QByteArray text = placed.readAll();
        QVERIFY(text.size() > 1000);
        QCOMPARE(text, source.readAll());
    }
}

void TestTranslations::fittersFolderPlaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parameter sets and recordings") << "userdata";
    QTest::newRow("firmware files") << "Firmware";
}

// The file dialogs of these files start in their folder beside the program (the fitter's files may be in it by now).
void TestTranslations::fittersFolderPlaced()
{
    QFETCH(QString, name);
    const QFileInfo folder(QStringLiteral(GAVRO_PROGRAM_DIR "/") + name);
    QVERIFY2(folder.isDir(), qPrintable(folder.filePath()));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
