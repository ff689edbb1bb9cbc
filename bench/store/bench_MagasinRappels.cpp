// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Contexte.h"
#include "i18n/Messages.h"
#include "platform/test/DialoguesTest.h"
#include "platform/test/HorlogeTest.h"
#include "store/MagasinRappels.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Phrases the generated texts begin with; the names next to them mix lower-case starts and
// accented first letters, so the sort meets more than plain ASCII.
const QStringList kDebuts{QStringLiteral("Anniversaire de"), QStringLiteral("Soirée chez"),
                          QStringLiteral("Téléphoner à"), QStringLiteral("Rendez-vous avec"),
                          QStringLiteral("Fête de")};
const QStringList kNoms{QStringLiteral("Élodie"),   QStringLiteral("marc"),
                        QStringLiteral("Zoé"),      QStringLiteral("Noël"),
                        QStringLiteral("andré"),    QStringLiteral("Agnès"),
                        QStringLiteral("françois"), QStringLiteral("Océane")};

// `n` day-first reminders on random dates, in random order.
QByteArray fichierGenere(int n)
{
    // A fixed seed gives the same file for the same `n` on every run.
    QRandomGenerator alea(1234);
    QString texte;
    for (int i = 0; i < n; ++i) {
        // 2000 is a leap year, so offsets 0 to 365 cover every day from 01/01 to 31/12, 29/02
        // included.
        const QDate d = QDate(2000, 1, 1).addDays(alea.bounded(366));
        // Builds lines such as "05/03 - Soirée chez Zoé 17", two-digit day then month and CRLF
        // ends; the trailing `i` makes each text distinct.
        texte += QStringLiteral("%1/%2 - %3 %4 %5\r\n")
                     .arg(d.day(), 2, 10, QLatin1Char('0'))
                     .arg(d.month(), 2, 10, QLatin1Char('0'))
                     .arg(kDebuts.at(alea.bounded(kDebuts.size())),
                          kNoms.at(alea.bounded(kNoms.size())), QString::number(i));
    }
    return texte.toUtf8();
}

struct Banc
{
    // The reminder file lives in the temporary folder and goes away with the Banc.
    Banc() { chemins.dossierDonnees = dossier.path() + u'/'; }

    void place(const QByteArray& octets) const
    {
        // Truncation makes each placing replace the whole file; if the open fails, the old file
        // stays as it was.
        QFile f(chemins.fichierRappels());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(octets);
    }

    // Repeats the start-up steps; a count of zero skips both the sort and the load.
    void demarre()
    {
        magasin.nbRappels = magasin.compteRappels();
        if (magasin.nbRappels > 0) {
            magasin.trieFichierRappels();
            magasin.chargeListesRappels();
        }
    }

    QTemporaryDir dossier;
    Chemins chemins;
    ReglagesRegionaux reglages;
    DialoguesTest dialogues;
    HorlogeTest horloge;
    Messages messages;
    FichierTexte::Ecritures ecritures;
    // Declared last, so every member passed to it is built before it.
    MagasinRappels magasin{chemins,   reglages, QLocale(QLocale::French, QLocale::France),
                           dialogues, messages, horloge,
                           ecritures};
};

// Start-up on a file the program wrote (already sorted).
void demarrageFichierTrie(benchmark::State& etat)
{
    Banc b;
    b.place(fichierGenere(int(etat.range(0))));
    // This untimed start-up sorts the generated file, so each timed run starts on a sorted file.
    b.demarre();
    for (auto _ : etat)
        b.demarre();
    // Reports the count the last start-up found.
    etat.counters["rappels"] = b.magasin.nbRappels;
}

// Each start-up step alone, on a sorted file.
template <auto Etape> void etape(benchmark::State& etat)
{
    Banc b;
    b.place(fichierGenere(int(etat.range(0))));
    b.demarre();
    // `Etape` must return a value, since DoNotOptimize takes its result.
    for (auto _ : etat)
        benchmark::DoNotOptimize((b.magasin.*Etape)());
}

// Start-up on a file in no order (an import, a hand-made file).
void demarrageFichierEnDesordre(benchmark::State& etat)
{
    Banc b;
    const QByteArray octets = fichierGenere(int(etat.range(0)));
    for (auto _ : etat) {
        // The unordered bytes are written again outside the timing, so each timed start-up reads
        // them, whatever the previous one wrote.
        etat.PauseTiming();
        b.place(octets);
        etat.ResumeTiming();
        b.demarre();
    }
    etat.counters["rappels"] = b.magasin.nbRappels;
}

void ajout(benchmark::State& etat)
{
    Banc b;
    b.place(fichierGenere(int(etat.range(0))));
    b.demarre();
    for (auto _ : etat) {
        // Only the addition is timed; removing through indexDernierTexte keeps the file at `n`
        // reminders for the next iteration.
        b.magasin.ajouteRappel(QStringLiteral("14"), QStringLiteral("07"),
                               QStringLiteral("Fête nationale"));
        etat.PauseTiming();
        b.magasin.supprimeRappel(b.magasin.indexDernierTexte);
        etat.ResumeTiming();
    }
}

void suppression(benchmark::State& etat)
{
    Banc b;
    b.place(fichierGenere(int(etat.range(0))));
    b.demarre();
    for (auto _ : etat) {
        etat.PauseTiming();
        // The untimed addition gives each timed removal a reminder to delete and leaves `n`
        // afterwards.
        b.magasin.ajouteRappel(QStringLiteral("14"), QStringLiteral("07"),
                               QStringLiteral("Fête nationale"));
        etat.ResumeTiming();
        b.magasin.supprimeRappel(b.magasin.indexDernierTexte);
    }
}

} // namespace

// The three sizes show how start-up grows with the file's length.
BENCHMARK(demarrageFichierTrie)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(etape<&MagasinRappels::compteRappels>)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(etape<&MagasinRappels::trieFichierRappels>)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(etape<&MagasinRappels::chargeListesRappels>)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(demarrageFichierEnDesordre)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ajout)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(suppression)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
