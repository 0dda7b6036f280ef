#include "formhost.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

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

bool showsPicture(const QPixmap &shown, const QString &path)
{
    const QImage stored(path);
    if (stored.isNull() || shown.isNull())
        return false;
    return shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
        == stored.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool showsPicture(const QIcon &shown, const QString &path)
{
    const QSize size = QImage(path).size();
    return !size.isEmpty() && showsPicture(shown.pixmap(size), path);
}
