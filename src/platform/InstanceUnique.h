#pragma once

#include <QObject>
#include <QString>

// One running copy per user. The first start holds the lock and listens;
// a later start finds the lock taken and asks the first to show itself.
class InstanceUnique : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when another copy already runs (it has then been asked to show).
    virtual bool autreInstanceActive(const QString& dossierVerrou) = 0;

signals:
    void affichageDemande();
};
