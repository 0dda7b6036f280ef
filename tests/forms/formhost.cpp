/*
 * Builds the generated form into a plain widget, brings chosen pages to view and compares shown
 * pictures with stored ones. The constructor registers the picture resources before setupUi()
 * runs.
 */
#include "formhost.h"

#include "markingtranslator.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStackedWidget>
#include <QTest>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence a free function at file scope.
static void initPictures()
{
    // The pictures live in a static library's resource collection.
    Q_INIT_RESOURCE(rsc);
}

FormHost::FormHost(QWidget *parent)
    : QWidget(parent)
{
    initPictures();
    ui.setupUi(this);
}

std::unique_ptr<FormHost> FormHost::buildMarked(int *lookups)
{
    // setupUi() looks up the texts during construction, so the translator is installed just around
    // it. The host keeps its marked texts afterwards.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    auto host = std::make_unique<FormHost>();
    QCoreApplication::removeTranslator(&translator);
    if (lookups)
        *lookups = translator.lookups();
    return host;
}

bool FormHost::showWith(QWidget *widget)
{
    // Climbs from widget to the host, so nested stacks are all switched.
    for (QWidget *page = widget; page && page != this; page = page->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget()))
            stack->setCurrentWidget(page);
    }
    show();
    return QTest::qWaitForWindowExposed(this);
}

bool showsPicture(const QPixmap &shown, const QString &path)
{
    const QImage stored(path);
    if (stored.isNull() || shown.isNull())
        return false;
    // Both images take one format first, so that a different storage format does not count as a
    // difference.
    return shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
        == stored.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool showsPicture(const QIcon &shown, const QString &path)
{
    const QSize size = QImage(path).size();
    return !size.isEmpty() && showsPicture(shown.pixmap(size), path);
}
