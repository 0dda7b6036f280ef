// Main window: the scope page, its channel buttons on the live panel and its five plots.
#include "maingui.h"
#include "ui_maingui.h"

#include "ccpagreement.h"
#include "mqtoolbutton.h"
#include "scopechanneltable.h"
#include "scopegraph.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QPalette>
#include <QTimer>

#include <qcustomplot.h>

namespace {
// Plots chosen live values against clock time in a moving ten-second window. A channel's number in
// ScopeChannelTable also indexes its name, button, span and graph, so fillScopeChannels must run
// before setupScopePlots. The channel buttons and the start button both call collectScopeChannels,
// which sorts the names switched on into one list per plot. While the scope runs, m_ScopeTimerTo
// reads each listed value, keeps it in the history and passes it to addScopePoints.
constexpr double TimeSpanSeconds = 10.0;

QPen scopePen(const QColor &colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

// Returns the member itself, so callers can change the list through the reference. plot must lie
// between 0 and PlotCount - 1.
QStringList &MainGUI::scopeList(int plot)
{
    static QStringList MainGUI::*const lists[ScopeChannelTable::PlotCount] = {
        &MainGUI::m_scopeList, &MainGUI::m_scopeList_2, &MainGUI::m_scopeList_3,
        &MainGUI::m_scopeList_4, &MainGUI::m_scopeList_5,
    };
    return this->*lists[plot];
}

// Meant to run once: names are appended, and their position must equal the channel number. A
// second run would add every name again and connect each button twice.
void MainGUI::fillScopeChannels()
{
    for (int channel = 0; channel < ScopeChannelTable::ChannelCount; ++channel) {
        const ScopeChannel &row = ScopeChannelTable::Channels[channel];
        const QString name = QString::fromLatin1(row.variable);
        m_scopeChannels << name;
        m_scopeColors.insert(name, QColor(row.colour));
        m_scopeScale.insert(name, 1.0);
        // A channel without a button still has its name, colour and scale, so the numbering has no
        // gaps.
        if (!row.button)
            continue;
        m_scopeButtons[channel] = findChild<mQToolButton *>(QString::fromLatin1(row.button));
        Q_ASSERT(m_scopeButtons[channel]);
        // channel is captured by value, since the loop variable is gone by the time of a click.
        connect(m_scopeButtons[channel], &QToolButton::clicked, this, [this, channel] { toggleScopeChannel(channel); });
    }
}

void MainGUI::setupScopePlots()
{
    for (int plot = 0; plot < ScopeChannelTable::PlotCount; ++plot) {
        m_scopePlots[plot] = findChild<QCustomPlot *>(QString::fromLatin1(ScopeChannelTable::Plots[plot].widget));
        Q_ASSERT(m_scopePlots[plot]);
    }
    QLinearGradient gradient(0, 0, 0, 350);
    gradient.setColorAt(0, QColor(244, 244, 244));
    gradient.setColorAt(1, QColor(244, 244, 244));
    const QPen axisPen = scopePen(Qt::black, 1);
    for (int plot = 0; plot < ScopeChannelTable::PlotCount; ++plot) {
        QCustomPlot *scope = m_scopePlots[plot];
        scope->xAxis->setLabel(QString());
        scope->yAxis->setLabel(QString());
        scope->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
        scope->yAxis->setLabelColor(Qt::black);
        for (QCPAxis *axis : {scope->xAxis, scope->yAxis}) {
            axis->setTickLabelColor(Qt::black);
            axis->setBasePen(axisPen);
            axis->setTickPen(axisPen);
            axis->setSubTickPen(axisPen);
        }
        scope->yAxis->setRange(ScopeChannelTable::Plots[plot].lower, ScopeChannelTable::Plots[plot].upper);
        scope->xAxis->setRange(0, TimeSpanSeconds);
        scope->setBackground(QBrush(gradient));
        scope->axisRect()->setBackground(QBrush(gradient));
        scope->legend->setVisible(false);
        // A hidden legend still measures the name of every entry at every replot.
        scope->setAutoAddPlottableToLegend(false);
        scope->replot();
    }
    // Each plot gets a graph for every channel, although a channel draws in one plot only. This is
    // what lets addScopePoints use the channel number as the graph index. A graph built on a
    // plot's axes belongs to that plot, which deletes it.
    for (int channel = 0; channel < ScopeChannelTable::ChannelCount; ++channel) {
        const QColor colour = m_scopeColors.value(m_scopeChannels.at(channel));
        const QPen pen = scopePen(colour, 2);
        for (QCustomPlot *scope : m_scopePlots) {
            QCPGraph *graph = new ScopeGraph(scope->xAxis, scope->yAxis);
            graph->setPen(pen);
            graph->setLineStyle(QCPGraph::lsLine);
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, pen, QBrush(colour), 1));
        }
    }
    for (QCustomPlot *scope : m_scopePlots) {
        // Seconds of the clock time that the samples were taken at.
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeFormat(QStringLiteral("ss"));
        scope->xAxis->setTicker(ticker);
        // Replaces the range of 0 to 10 set above and stands until the first tick with a listed
        // channel moves the axis to clock time.
        scope->xAxis->setRange(-TimeSpanSeconds, 0);
    }
}

void MainGUI::toggleScopeChannel(int channel)
{
    mQToolButton *button = m_scopeButtons[channel];
    const bool on = !button->state();
    const QColor colour = on ? m_scopeColors.value(m_scopeChannels.at(channel)) : QColor(Qt::black);
    button->setState(on, colour, true);
    QPalette palette;
    // The colour is set for each colour group; otherwise the text would change colour when the
    // window is inactive or the button disabled.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setColor(QPalette::ColorGroup(group), QPalette::ButtonText, colour);
    button->setPalette(palette);
    m_scopeHasChannels = collectScopeChannels();
}

// Brings the lists in line with the buttons without rebuilding them: names already listed keep
// their place and new ones go to the end. ButtonOrder may hold only channels that have a button,
// since each one's state is read. The result tells the timer slot whether there is anything to
// sample.
bool MainGUI::collectScopeChannels()
{
    bool any = false;
    for (int channel : ScopeChannelTable::ButtonOrder) {
        const QString &name = m_scopeChannels.at(channel);
        QStringList &list = scopeList(ScopeChannelTable::Channels[channel].plot);
        if (m_scopeButtons[channel]->state()) {
            any = true;
            if (!list.contains(name))
                list.append(name);
        } else {
            list.removeAll(name);
        }
    }
    return any;
}

void MainGUI::on_m_scopStartorStop_clicked(bool checked)
{
    ui->m_scopStartorStop->setChecked(checked);
    m_scopeHasChannels = collectScopeChannels();
    if (checked) {
        // At 100 ms a tick, the ten-second window holds about 100 points per channel.
        m_ScopeTimer->start();
        ui->m_scopStartorStop->setText(tr("停止"));
    } else {
        m_ScopeTimer->stop();
        ui->m_scopStartorStop->setText(tr("开始"));
    }
}

void MainGUI::addScopePoints(int channel, const QVector<double> &keys, const QVector<double> &values)
{
    if (values.isEmpty())
        return;
    QCPGraph *graph = m_scopePlots[ScopeChannelTable::Channels[channel].plot]->graph(channel);
    // keys and values pair up by position, and the keys must ascend, because true tells addData
    // that they are already sorted.
    graph->addData(keys, values, true);
    // Covers every point added to the channel, also those that have scrolled out of view. The
    // first value sets both ends; later ones can only widen it.
    ScopeSpan &span = m_scopeSpans[channel];
    for (double value : values) {
        span.lower = span.empty ? value : qMin(span.lower, value);
        span.upper = span.empty ? value : qMax(span.upper, value);
        span.empty = false;
    }
    // The axis only grows: to hold what it showed and every point of the graph.
    QCPRange range = graph->valueAxis()->range();
    // An axis from 0 to 6 and a span from 2 to 7 give 0 to 7. A zoom that cuts off part of the
    // span therefore lasts only until the channel's next point.
    range.expand(QCPRange(span.lower, span.upper));
    graph->valueAxis()->setRange(range);
}

void MainGUI::m_ScopeTimerTo()
{
    // One time serves the whole tick, so the samples of all channels line up.
    const double key = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    if (!m_scopeHasChannels)
        return;
    for (int plot : ScopeChannelTable::RecordOrder) {
        const QStringList &list = scopeList(plot);
        if (list.isEmpty())
            continue;
        for (const QString &name : list) {
            const int channel = m_scopeChannels.indexOf(name);
            // With m_cylinderCount at 4, an injection channel of cylinder 5 stays in the list but
            // gets no points.
            if (plot == ScopeChannelTable::InjectionPlot && ScopeChannelTable::Channels[channel].cylinder > m_cylinderCount)
                continue;
            const double value = m_ccp->getVarConverValue(name);
            // The history keeps the value before scaling; only the plotted point is scaled.
            m_scopeHistory[name].append(value);
            addScopePoints(channel, {key}, {value * m_scopeScale.value(name)});
        }
        // The key becomes the right edge: at 1000 the axis shows 990 to 1000. A plot without
        // listed channels is neither moved nor redrawn.
        m_scopePlots[plot]->xAxis->setRange(key, TimeSpanSeconds, Qt::AlignRight);
        m_scopePlots[plot]->replot();
    }
}
