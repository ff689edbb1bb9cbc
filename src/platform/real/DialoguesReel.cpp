#include "DialoguesReel.h"

#include "core/Contexte.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon icone(Dialogues::Icone i)
{
    switch (i) {
    case Dialogues::Icone::Information:
        return QMessageBox::Information;
    case Dialogues::Icone::Question:
        return QMessageBox::Question;
    case Dialogues::Icone::Avertissement:
        return QMessageBox::Warning;
    case Dialogues::Icone::Critique:
        return QMessageBox::Critical;
    case Dialogues::Icone::Aucune:
        break;
    }
    return QMessageBox::NoIcon;
}

QString titreOuAppli(const QString& titre)
{
    return titre.isEmpty() ? Appli::titre : titre;
}

} // namespace

void DialoguesReel::message(const QString& texte, const QString& titre, Icone i)
{
    QMessageBox boite(icone(i), titreOuAppli(titre), texte, QMessageBox::Ok,
                      QApplication::activeWindow());
    boite.exec();
}

bool DialoguesReel::question(const QString& texte, const QString& titre, Icone i, bool ouiParDefaut)
{
    QMessageBox boite(icone(i), titreOuAppli(titre), texte, QMessageBox::Yes | QMessageBox::No,
                      QApplication::activeWindow());
    boite.setDefaultButton(ouiParDefaut ? QMessageBox::Yes : QMessageBox::No);
    boite.setEscapeButton(QMessageBox::No);
    return boite.exec() == QMessageBox::Yes;
}
