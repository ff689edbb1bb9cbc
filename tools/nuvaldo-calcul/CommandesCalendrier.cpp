#include "Commandes.h"

int commandeFetes(const QStringList&, QTextStream&)
{
    return 2;
}

int commandePaques(const QStringList&, QTextStream&)
{
    return 2;
}
