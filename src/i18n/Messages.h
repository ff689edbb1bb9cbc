// SPDX-FileCopyrightText: 2026 Nuvaldo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct EtatLangue;

// What the [Infos] section of a language file says about the file itself.
struct InfosLangue
{
    QString langInEnglish;
    QString langInLocal;
    QString version;
    QString auteur;
    QString emailAuteur;
};

// The program-wide message table: every text the program shows, named
// "Section/key" (for instance "Msg/19"), French by default and overridden
// entry by entry by the chosen language file. The skin names are the
// entries "Skin/0" to "Skin/5", mirrored in `nomsApparences`.
class Messages
{
public:
    Messages();

    // Every entry back to its built-in French text; reads no file.
    void getLangueFR();
    // Every entry read from the language file of `langue`, the current text
    // as default, then decorated. Entries read at the time of use are left
    // as they are (see litALUsage).
    void getVariablesLangue(const EtatLangue& langue);

    // The current text of an entry; an unknown name gives an empty text.
    QString texte(QStringView nom) const;
    QString operator()(QStringView nom) const { return texte(nom); }
    // Replaces the text of an existing entry; an unknown name is ignored.
    void definit(QStringView nom, const QString& texte);

    // One entry read from the current language file: `texteDefaut` when the
    // file, the section or the key is missing, cut to `longueur` - 1 characters.
    QString litFichierLangue(const QString& section, const QString& cle, const QString& texteDefaut,
                             int longueur) const;
    // An entry that its operation reads from the language file each time
    // it runs (Erreur/9, Erreur/11, Import/21, About/1 to 4, Trimestre/1 and
    // 3 to 9, the current skin name): its current text as default.
    QString litALUsage(QStringView nom) const;

    // The buffer size of an entry (0 when unknown), its French text, and
    // the names of all entries in the order a language file is read.
    static int longueur(QStringView nom);
    static QString texteFrancais(QStringView nom);
    static QStringList noms();
    // True for the entries getVariablesLangue leaves to the time of use.
    static bool estLuALUsage(QStringView nom);

    // The file the table was last loaded from (empty before).
    const QString& cheminFichierLangue() const { return cheminFichierLangue_; }

    // The [Infos] values of the built-in French table.
    static InfosLangue infosFrancaises();

    // Holiday names that no language file changes.
    static inline const QString nomThanksgiving = QStringLiteral("Thanksgiving");
    static inline const QString nomActionDeGrace = QStringLiteral("Journée d'Action de Grâce");
    static inline const QString nomJourneePatriotes = QStringLiteral("Journée des Patriotes");

    QStringList nomsApparences;

private:
    void synchroniseApparences();

    QList<QString> textes_; // in the order of the built-in table
    QString cheminFichierLangue_;
};

// A text the main window's controls receive once the table is loaded.
struct TexteControle
{
    enum class Propriete
    {
        Legende,
        Infobulle
    };
    QString controle; // object name, "imaApropos_0" for imaApropos(0)
    Propriete propriete;
    QString texte;
};

// A tooltip shows with one blank before and after its text.
QString infobulle(const QString& texte);

QList<TexteControle> textesFenetrePrincipale(const Messages& messages, bool estFrancais);
