// Every finder of the program, on each of its panels: what is on screen is a control the user can see and
// use. No visible control is a strip a few pixels thin, nothing but text lies below the panel's last row of
// buttons, and nothing reaches past the window's edges. The window itself cannot be resized, so the window
// manager draws no resize handle along its bottom edge.
#include "common/FinderForm.h"
#include "customers/TrovaClienti.h"
#include "document_services/ImportaPreventivi.h"
#include "document_services/TrovaDocumenti.h"
#include "plants/TrovaTipo.h"
#include "reports/TrovaAllegato.h"
#include "schedule/TrovaScadenzario.h"
#include "support/FakeServices.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/TrovaMagazzino.h"
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The thinnest a control can be and still be seen and pressed.
constexpr int kThinnest = 6;

struct Finder {
    const char *name;
    std::function<FinderForm *()> make;
};

const Finder kFinders[] = {
    {"frmTrovaClienti", [] { return new TfrmTrovaClienti; }},
    {"frmTrovaTipo1", [] { return new TfrmTrovaTipo1; }},
    {"frmTrovaTipo2", [] { return new TfrmTrovaTipo2; }},
    {"frmTrovaTipo3", [] { return new TfrmTrovaTipo3; }},
    {"frmTrovaTipo4", [] { return new TfrmTrovaTipo4; }},
    {"frmTrovaAllegatoII", [] { return new TfrmTrovaAllegatoII; }},
    {"frmTrovaAllegatoIII", [] { return new TfrmTrovaAllegatoIII; }},
    {"frmTrovaAllegatoIV", [] { return new TfrmTrovaAllegatoIV; }},
    {"frmTrovaAllegatoV", [] { return new TfrmTrovaAllegatoV; }},
    {"frmTrovaScadenzario", [] { return new TfrmTrovaScadenzario; }},
    {"frmTrovaMagazzino", [] { return new TfrmTrovaMagazzino; }},
    {"frmImportaMagazzino", [] { return new TfrmImportaMagazzino; }},
    {"frmTrovaFatture", [] { return new TfrmTrovaFatture; }},
    {"frmTrovaRicevute", [] { return new TfrmTrovaRicevute; }},
    {"frmTrovaPreventivi", [] { return new TfrmTrovaPreventivi; }},
    {"frmImportaPreventivi", [] { return new TfrmImportaPreventivi; }},
};

// The parts a scroll area draws for itself (its viewport, bars and corner) are its own business.
bool partOfScrollArea(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// What the window shows that the user could not see or use: "name WxH" for a strip, "name below" for
// anything but a text under the last buttons, "name outside" for one past the window's edges.
QStringList unusable(QWidget *window)
{
    QStringList out;
    int buttonsEnd = -1;
    QList<QWidget *> shown;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || partOfScrollArea(w, window))
            continue;
        shown << w;
        if (qobject_cast<QAbstractButton *>(w))
            buttonsEnd = std::max(buttonsEnd, w->mapTo(window, QPoint(0, w->height())).y());
    }
    for (const QWidget *w : shown) {
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (r.width() < kThinnest || r.height() < kThinnest)
            out << QStringLiteral("%1 %2x%3").arg(nameOf(w)).arg(r.width()).arg(r.height());
        const auto *label = qobject_cast<const QLabel *>(w);
        if (r.top() >= buttonsEnd && !(label && !label->text().isEmpty()))
            out << nameOf(w) + QStringLiteral(" below");
        if (!window->rect().contains(r))
            out << nameOf(w) + QStringLiteral(" outside");
    }
    return out;
}

TEST(FinderLayout, EveryPanelOfEveryFinderShowsOnlyControlsThatCanBeSeenAndUsed)
{
    test::FakeServices svc;
    svc.setLenient(true);
    for (const Finder &finder : kFinders) {
        SCOPED_TRACE(finder.name);
        const std::unique_ptr<FinderForm> form(finder.make());
        EXPECT_EQ(form->objectName(), QLatin1String(finder.name));
        EXPECT_EQ(form->minimumSize(), form->maximumSize());
        form->show();
        QCoreApplication::processEvents();
        // Each panel in turn as the finder shows it: the year first where there is one, then the criteria,
        // then the list.
        int panels = 0;
        for (const char *panel : {"panAnno", "panAvvio", "panContainer"}) {
            QWidget *shown = form->findChild<QWidget *>(QLatin1String(panel));
            if (!shown)
                continue;
            ++panels;
            for (const char *other : {"panAnno", "panAvvio", "panContainer"})
                if (QWidget *w = form->findChild<QWidget *>(QLatin1String(other)))
                    w->setVisible(w == shown);
            form->layout()->activate();
            QCoreApplication::processEvents();
            EXPECT_EQ(unusable(form.get()), QStringList()) << panel;
        }
        EXPECT_GE(panels, 2);
        form->close();
    }
}

} // namespace
