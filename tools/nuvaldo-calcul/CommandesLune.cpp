#include "Commandes.h"

int commandeLune(const QStringList&, QTextStream&)
{
    return 2;
}

int commandeLunes(const QStringList&, QTextStream&)
{
    return 2;
}
