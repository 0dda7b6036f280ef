/*
 * Passes a warning to the one handler installed for the process, or to the log without one,
 * returning only when the handler does.
 */
#include "downloadwarning.h"

#include <QCoreApplication>
#include <QDebug>

#include <utility>

namespace {
DownloadWarning::Handler &handler()
{
    // Created at first use, so installation order does not matter.
    static DownloadWarning::Handler installed;
    return installed;
}
} // namespace

DownloadWarning::Handler DownloadWarning::setHandler(Handler handler)
{
    return std::exchange(::handler(), std::move(handler));
}

void DownloadWarning::show(const QString &text)
{
    const QString title = QCoreApplication::translate("CCPAgreement", "警告");
    if (handler())
        handler()(title, text);
    else
        qWarning().noquote() << title << text;
}
