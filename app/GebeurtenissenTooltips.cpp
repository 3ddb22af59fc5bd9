// Tooltip timing: every tip of the program hides after an exact pause.
#include "Gebeurtenissen.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

TTooltipPauze::TTooltipPauze(int milliseconden, QObject* ouder)
    : QObject(ouder), pauze(milliseconden), sluiter(new QTimer(this)) {
    sluiter->setSingleShot(true);
    sluiter->setTimerType(Qt::PreciseTimer);
    connect(sluiter, &QTimer::timeout, this, [] {
        // Close the tip label itself: hideText() would keep it up for another 300 ms.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) w->close();
    });
    qApp->installEventFilter(this);
}

TTooltipPauze::~TTooltipPauze() { qApp->removeEventFilter(this); }

bool TTooltipPauze::eventFilter(QObject* doel, QEvent* e) {
    if (e->type() != QEvent::ToolTip || !doel->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(doel);
    if (w->toolTip().isEmpty()) return false;
    auto* hulp = static_cast<QHelpEvent*>(e);
    // Far longer than the pause, so that only our timer decides when the tip goes.
    QToolTip::showText(hulp->globalPos(), w->toolTip(), w, {}, 10 * pauze + 10000);
    sluiter->start(pauze);
    return true;
}
