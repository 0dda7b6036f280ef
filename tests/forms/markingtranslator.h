#ifndef MARKINGTRANSLATOR_H
#define MARKINGTRANSLATOR_H

#include <QTranslator>

// Answers every lookup of the form's context with the source text behind a
// mark, so a test can tell a translated text from one set untranslated, and
// counts the lookups.
class MarkingTranslator : public QTranslator
{
public:
    static const QString Mark;

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation, int n) const override;
    bool isEmpty() const override { return false; }

    int lookups() const { return m_lookups; }
    static bool isMarked(const QString &text);
    static QString unmarked(const QString &text);

private:
    mutable int m_lookups = 0;
};

#endif // MARKINGTRANSLATOR_H
