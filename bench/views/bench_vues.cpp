// The calendar views' own work with many reminders, each with the reading
// of the reminder file it does: the quarter grid's content, the 8-day list,
// and the quarter view from the click on its icon to the view painted.
#include "main/IconeSurvol.h"
#include "main/frmMain.h"
#include "platform/test/PlateformeTest.h"
#include "shell/Programme.h"
#include "views/SeptJours.h"
#include "views/Trimestre.h"
#include "views/frmTrimestre.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

const QDate kAujourdhui(2014, 3, 15);

// `n` reminders on random dates, sorted as the program keeps them, at most
// two today (more would stop the load on the warning about a long list).
QByteArray fichierGenere(int n)
{
    QRandomGenerator alea(4321);
    QList<QDate> dates;
    int duJour = 0;
    for (int i = 0; i < n; ++i) {
        QDate d = QDate(2000, 1, 1).addDays(alea.bounded(366));
        while (d.month() == kAujourdhui.month() && d.day() == kAujourdhui.day() && duJour >= 2)
            d = QDate(2000, 1, 1).addDays(alea.bounded(366));
        if (d.month() == kAujourdhui.month() && d.day() == kAujourdhui.day())
            ++duJour;
        dates.append(d);
    }
    std::sort(dates.begin(), dates.end());
    QString texte;
    for (int i = 0; i < n; ++i)
        texte += QStringLiteral("%1/%2 - Anniversaire de Zoé %3\r\n")
                     .arg(dates[i].day(), 2, 10, QLatin1Char('0'))
                     .arg(dates[i].month(), 2, 10, QLatin1Char('0'))
                     .arg(i);
    return texte.toUtf8();
}

struct Banc
{
    explicit Banc(int n)
        : pt(QStringLiteral(NUVALDO_DATA_DIR "/"), dossier.path() + u'/'), pf(pt.plateforme())
    {
        pt.horloge.regle(QDateTime(kAujourdhui, QTime(10, 0), QTimeZone("Europe/Paris")));
        const QString donnees = dossier.path() + QStringLiteral("/Nuvaldo/");
        QDir().mkpath(donnees);
        QFile f(donnees + QStringLiteral("NUVALDO.NVD"));
        if (f.open(QIODevice::WriteOnly))
            f.write(fichierGenere(n));
        f.close();
        programme = std::make_unique<Programme>(pf);
        fenetre = std::make_unique<frmMain>(*programme);
        fenetre->charge();
        fenetre->show();
    }

    QTemporaryDir dossier;
    PlateformeTest pt;
    Plateforme pf;
    std::unique_ptr<Programme> programme;
    std::unique_ptr<frmMain> fenetre;
};

// The 93 cells of the busiest quarter, the file read included.
void BM_grilleTrimestre(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    Programme& p = *banc.programme;
    for (auto _ : state) {
        const QList<Rappel> rappels = p.rappels->litRappels();
        benchmark::DoNotOptimize(
            Trimestre::afficheTrimestre(rappels, 2014, 0, kAujourdhui, p.locale, p.messages));
    }
}
BENCHMARK(BM_grilleTrimestre)->Arg(10000)->Unit(benchmark::kMillisecond);

// The 8-day list's lines, the file read included.
void BM_getNext7(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    Programme& p = *banc.programme;
    ContexteSeptJours c;
    c.aujourdhui = kAujourdhui;
    c.indexProchainAuDemarrage = p.navigation.indexProchainAuDemarrage;
    c.changementHeure = p.fetesAnneeCourante.changementHeure;
    c.feteDesMeres = p.fetesAnneeCourante.feteDesMeres;
    c.estFrancais = true;
    for (auto _ : state) {
        const QList<Rappel> rappels = p.rappels->litRappels();
        benchmark::DoNotOptimize(getNext7(rappels, c, p.locale, p.messages));
    }
}
BENCHMARK(BM_getNext7)->Arg(10000)->Unit(benchmark::kMillisecond);

frmTrimestre* vueOuverte()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* v = qobject_cast<frmTrimestre*>(w); v && v->isVisible())
            return v;
    }
    return nullptr;
}

// From the click on the quarter icon to the view painted whole; closing
// it, which reloads the main window, is not counted.
void BM_clicTrimestre(benchmark::State& state)
{
    Banc banc(int(state.range(0)));
    auto* icone = banc.fenetre->findChild<IconeSurvol*>(QStringLiteral("imaTrim_0"));
    for (auto _ : state) {
        Q_EMIT icone->clicked();
        frmTrimestre* vue = vueOuverte();
        if (!vue) {
            state.SkipWithError("no quarter view");
            break;
        }
        vue->repaint();
        state.PauseTiming();
        vue->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_clicTrimestre)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
