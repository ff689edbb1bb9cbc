#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

struct EtatLangue;

// The program-wide message table: every text the program shows, named
// "Section/key" (for instance "Msg/19"), French by default and overridden
// entry by entry by the chosen language file.
class Messages
{
public:
    Messages();

    // Every entry back to its built-in French text.
    void getLangueFR();
    // Every entry read from the language file of `langue`, then decorated.
    void getVariablesLangue(const EtatLangue& langue);

    // The current text of an entry; an unknown name gives an empty text.
    QString texte(QStringView nom) const;
    QString operator()(QStringView nom) const { return texte(nom); }
    void definit(QStringView nom, const QString& texte);

    // One entry read from the language file at the time of use.
    QString litFichierLangue(const QString& section, const QString& cle, const QString& texteDefaut,
                             int longueur) const;

    QStringList nomsApparences;

private:
    QHash<QString, QString> textes_;
    QString cheminFichierLangue_;
};
