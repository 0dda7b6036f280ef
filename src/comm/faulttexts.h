#ifndef FAULTTEXTS_H
#define FAULTTEXTS_H

#include "jsonwriter.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

class EcuVariables;

// The fault code in a slot of the ECU's fault lists, looked up in the fault texts of
// the chosen language, as the JSON text the main window parses. Each text resource is
// read once, when it is first needed: the pages look up every slot every few seconds.
class FaultTexts
{
    // The texts are the engine's own.
    Q_DECLARE_TR_FUNCTIONS(CCPAgreement)
public:
    explicit FaultTexts(const EcuVariables &variables);

    // type 0: stored gas faults, 2: current gas faults, 1: OBD codes; id: the slot.
    QString getDiagnosisCode(int type, int id, const QString &language);

private:
    struct FaultText
    {
        QString shortCode;
        QString text;
    };
    using TextTable = QHash<int, FaultText>;

    // The texts of a resource by code; null when the resource cannot be read.
    const TextTable *texts(const QString &resource);

    const EcuVariables &m_variables;
    JsonWriter m_jsonWriter;
    QHash<QString, TextTable> m_texts;
};

#endif // FAULTTEXTS_H
