// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/FichierTexte.h"
#include "core/Rappel.h"
#include "store/ListeTriee.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Dialogues;
class Horloge;
class Messages;
struct Chemins;
struct ReglagesRegionaux;

// One line of the reminder file cut by position: the two numbers as they
// stand (assigned to day and month by the date order) and the text.
struct LigneRappel
{
    QString jourTexte;
    QString moisTexte;
    QString texte;
};

// The reminder file NUVALDO.NVD and the sorted list `lisABC` through which
// every change passes. Item i of `lisABC`, line i + 1 of the file and item
// i of `lisRappel` are the same reminder after every load and saved change.
class MagasinRappels
{
public:
    MagasinRappels(const Chemins& chemins, const ReglagesRegionaux& reglages, const QLocale& locale,
                   Dialogues& dialogues, const Messages& messages, const Horloge& horloge,
                   const FichierTexte::Ecritures& ecritures);

    // The sort key: month + sepDate + day + " - " + text.
    static QString cleTri(QStringView moisTexte, QStringView jourTexte, QStringView texte,
                          QStringView sepDate);

    LigneRappel lectureLigneRappel(QStringView ligne) const;
    // How `litRappels` gives day and month: made valid through the year 2000
    // (31 April as 1 May), or as the file keeps them (31 April stays so).
    enum class Dates
    {
        Normalisees,
        Gardees
    };
    // Every line of the file in file order (line i + 1 at index i); a line
    // whose numbers are not numbers gives day and month 0. Empty after an
    // error, which is reported.
    QList<Rappel> litRappels(Dates dates = Dates::Normalisees);

    // Start-up reads the file once: from here until `finLectureUnique`, the
    // reading operations work on the text first read, or last written, by
    // the store, not on the disc again.
    void debutLectureUnique();
    void finLectureUnique();
    // Reads once, as above, and never writes: the repairs and the sort that
    // start-up would save stay in memory, and the file is left as it is.
    void lectureSansEcriture();

    // Start-up: counts the reminders and repairs a file written under other
    // regional settings (keeping a dated copy before any line is dropped or
    // changed). Returns 0 after an error.
    int compteRappels();
    bool normaliseFichierRappels();
    bool trieFichierRappels();
    void ajouteCleTri(const QString& moisTexte, const QString& jourTexte, const QString& texte);
    // The file's text as `lisABC` gives it, without the last line end; finds
    // `indexDernierTexte` on the way.
    QString construitTexteRappels();
    bool ecritFichierRappels();
    // Refills `lisABC` from the file.
    bool chargeListesRappels();

    // Changes made by the dialogs, each saved at once. Day and month texts
    // are the two-digit ones `controleSaisieRappel` gives. Positions are
    // 0-based in `lisABC`. A failed save leaves `lisABC` as it was; in a
    // read-only run nothing changes and the user is told so.
    bool ajouteRappel(const QString& jourTexte, const QString& moisTexte, const QString& texte);
    bool remplaceRappel(int position, const QString& jourTexte, const QString& moisTexte,
                        const QString& texte);
    bool supprimeRappel(int position);
    // Several changes saved once: each key of `aRetirer` removes the first
    // entry equal to it (none when absent), then every key of `aAjouter` is
    // added.
    bool changeCles(const QStringList& aRetirer, const QStringList& aAjouter);
    // Deletes the file; the store is then empty.
    bool effaceTousLesRappels();
    // Deletes the reminder at 1-based file line `indexAffiche`; with none
    // left the file is emptied.
    bool effaceRappelAffiche(int indexAffiche);

    // Before the list is dropped (a reload, the end of the program): a file
    // that went missing or can no longer be read is written again from the
    // list, whatever stands in its place set aside first. True when it was.
    bool retablitFichier();

    // The first entry of `lisABC` equal to `cle`, the entry re-formed from
    // its parts; -1 when none.
    int indexCle(QStringView cle) const;

    // The file could not be read: the next write keeps a dated copy first.
    bool fichierIllisible() const { return fichierIllisible_; }
    // The last dated copy kept, empty when none.
    const QString& derniereCopie() const { return derniereCopie_; }

    ListeTriee lisABC;
    // The management list, made from `lisABC` when asked for: each entry as
    // the user reads dates.
    QStringList lisRappel() const;
    QString ligneRappel(qsizetype position) const;
    int nbRappels = 0;
    QString dernierTexteSaisi;
    int indexDernierTexte = 0;

    // Receives the count from `compteRappels`, which the preferences keep.
    std::function<void(int)> inscritNombreRappels;

private:
    QString chemin() const;
    // `recode`: some line was not UTF-8, so writing the text back changes its bytes.
    bool litLignes(QString& contenu, QList<QStringView>& lignes, bool* recode = nullptr);
    bool ecrit(const QString& texte);
    QString formeLigne(int jour, int mois, QStringView suite) const;
    QString cleNormalisee(int jour, int mois, QStringView texte) const;
    void ajouteCleNormalisee(QString& cle, int jour, int mois, QStringView texte) const;
    QString ligneDeCle(QStringView cle) const;
    bool egaleLigneDeCle(QStringView ligne, QStringView cle) const;
    // `contenu`, cut into `lignes`, is `lisABC` as the file writes it.
    bool fichierSuitListe(QStringView contenu, const QList<QStringView>& lignes) const;
    void ajouteLigneDeCle(QString& texte, QStringView cle) const;
    // The reminders `litRappels` gives, made from `lisABC` and kept while
    // the one reading lasts.
    void gardeRappelsTries();
    void signale(const FichierTexte::Erreur& erreur);
    void signaleLecture(const FichierTexte::Erreur& erreur, const QString& fichier);
    bool gardeCopieDatee(bool deplacerSiIllisible);
    // A change asked while the run is read-only: says it cannot be saved.
    bool refuseEnLectureSeule();
    bool protegeFichierIllisible();
    template <typename Changement> bool change(Changement&& changement, bool videSiAucun);
    bool enregistre(bool videSiAucun);

    const Chemins& chemins_;
    const ReglagesRegionaux& reglages_;
    Dialogues& dialogues_;
    const Messages& messages_;
    const Horloge& horloge_;
    const FichierTexte::Ecritures& ecritures_;
    bool fichierIllisible_ = false;
    // What the file holds while reading once; `recode` as `litLignes` gives it.
    struct Lecture
    {
        QString contenu;
        bool recode = false;
    };
    bool lectureUnique_ = false;
    bool sansEcriture_ = false;
    std::optional<Lecture> lecture_;
    // While reading once, the sort has just left `lisABC` as the file now
    // holds it: the next `chargeListesRappels` has nothing to read.
    bool listesSuiventTri_ = false;
    std::optional<QList<Rappel>> rappelsTries_;
    // The last read failed and was reported: the next failures are not.
    bool echecLectureSignale_ = false;
    QString derniereCopie_;
};
